#include "text/SettingsTexts.h"

#include <array>

#include "text/LanguageCodes.h"

namespace mf {

namespace {

using Row = std::array<const char*, LanguageCodes::kCodes.size()>;

// In the order of SettingsText; columns "en", "ru", "es", "pr", "de", "fr", "it", "jp", "kr".
constexpr std::array<Row, 8> kRows = {{
    {"SETTINGS", "НАСТРОЙКИ", "AJUSTES", "CONFIGURAÇÕES", "EINSTELLUNGEN", "PARAMÈTRES",
     "IMPOSTAZIONI", "設定", "설정"},
    {"Sound volume", "Громкость звука", "Volumen del sonido", "Volume do som", "Lautstärke",
     "Volume sonore", "Volume audio", "音量", "음량"},
    {"Interface size", "Размер интерфейса", "Tamaño de la interfaz", "Tamanho da interface",
     "Größe der Oberfläche", "Taille de l'interface", "Dimensione dell'interfaccia",
     "画面表示の大きさ", "인터페이스 크기"},
    {"Window patterns (colour blindness)", "Узоры окон (для дальтоников)",
     "Patrones en las ventanas (daltonismo)", "Padrões nas janelas (daltonismo)",
     "Fenstermuster (Farbenblindheit)", "Motifs des fenêtres (daltonisme)",
     "Motivi delle finestre (daltonismo)", "窓の模様(色覚サポート)", "창문 무늬(색각 이상 지원)"},
    {"Full screen", "Полноэкранный режим", "Pantalla completa", "Tela cheia", "Vollbild",
     "Plein écran", "Schermo intero", "フルスクリーン", "전체 화면"},
    {"Frame-rate counter", "Счётчик кадров", "Contador de FPS", "Contador de FPS",
     "Bildratenanzeige", "Compteur d'images", "Contatore FPS", "フレームレート表示",
     "프레임 속도 표시"},
    {"ON", "ВКЛ", "ACTIVADO", "LIGADO", "AN", "ACTIVÉ", "ATTIVO", "オン", "켜짐"},
    {"OFF", "ВЫКЛ", "DESACTIVADO", "DESLIGADO", "AUS", "DÉSACTIVÉ", "DISATTIVO", "オフ", "꺼짐"},
}};

}  // namespace

const char* SettingsTextFor(SettingsText text, std::string_view code) {
  std::size_t column = LanguageCodes::ColumnOf(code, LanguageCodes::kCodes.size()).value_or(0);
  return kRows[static_cast<std::size_t>(text)][column];
}

}  // namespace mf
