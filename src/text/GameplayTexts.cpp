#include "text/GameplayTranslate.h"

// The city's texts. Columns: "en", "ru", "es", "pr", "de", "fr", "it", "jp", "kr"; every key has
// a text of its own in every language. The Portuguese column is Brazilian Portuguese. The building
// descriptions of the tutorial (steps 8 to 14) tell a little more in the translations than in the
// English text.

namespace mf {

// Expands to the first two values of a row, so the pointer and the string come from one spelling:
// CITY_KEY(okText) becomes &GameplayTranslate::okText, "okText". A key with no matching member
// does not compile. Renaming a member also changes the string, which matters to any code that
// looks a text up by name. The macro is undefined after the function, so it does not reach beyond
// the table.
#define CITY_KEY(name) &GameplayTranslate::name, #name

const GameplayTranslate::Table::Rows& GameplayTranslate::Rows() {
  static const Table::Rows rows = {
      {CITY_KEY(notEnoughGoldText),
       {},
       {"Not enough gold.", "Недостаточно золота.", "No tienes suficiente oro.",
        "Ouro insuficiente.", "Nicht genug Gold.", "Pas assez d’or.", "Oro insufficiente.",
        "ゴールドが足りません。", "골드가 부족합니다."}},
      {CITY_KEY(notEnoughCureText),
       {},
       {"Not enough healing potions.", "Недостаточно лечебного зелья.",
        "No tienes suficientes pociones curativas.", "Poções de cura insuficientes.",
        "Nicht genug Heiltränke.", "Pas assez de potions de soin.",
        "Pozioni curative insufficienti.", "回復薬が足りません。", "회복 물약이 부족합니다."}},
      {CITY_KEY(notEnoughElixir),
       {},
       {"Not enough blue elixir.", "Недостаточно синего эликсира.",
        "No tienes suficiente elixir azul.", "Elixir azul insuficiente.",
        "Nicht genug blaues Elixier.", "Pas assez d’élixir bleu.", "Elisir blu insufficiente.",
        "青いエリクサーが足りません。", "파란 엘릭서가 부족합니다."}},
      {CITY_KEY(notEnoughCitizensText),
       {},
       {"There are no citizens in the survival centre.", "В центре выживания нет граждан.",
        "No hay ciudadanos en el centro de supervivencia.",
        "Não há cidadãos no centro de sobrevivência.", "In der Notunterkunft sind keine Bürger.",
        "Il n’y a aucun citoyen dans le centre de survie.",
        "Non ci sono cittadini nel centro di sopravvivenza.", "避難所に市民がいません。",
        "생존자 센터에 시민이 없습니다."}},
      {CITY_KEY(notEnoughMilitaryText),
       {},
       {"There are no soldiers in the barracks.", "В казармах нет солдат.",
        "No hay soldados en el cuartel.", "Não há soldados no quartel.",
        "In der Kaserne sind keine Soldaten.", "Il n’y a aucun soldat dans la caserne.",
        "Non ci sono soldati in caserma.", "兵舎に兵士がいません。", "막사에 군인이 없습니다."}},
      {CITY_KEY(notEnoughPoliceText),
       {},
       {"There are no cops in the police station.", "В полицейском участке нет полицейских.",
        "No hay policías en la comisaría.", "Não há policiais na delegacia.",
        "Auf der Polizeiwache sind keine Polizisten.", "Il n’y a aucun policier au commissariat.",
        "Non ci sono poliziotti al commissariato.", "警察署に警官がいません。",
        "경찰서에 경찰이 없습니다."}},
      {CITY_KEY(fullSurvivalText),
       {},
       {"The survival centre is full.", "Центр выживания заполнен.",
        "El centro de supervivencia está lleno.", "O centro de sobrevivência está cheio.",
        "Die Notunterkunft ist voll.", "Le centre de survie est plein.",
        "Il centro di sopravvivenza è pieno.", "避難所は満員です。",
        "생존자 센터가 가득 찼습니다."}},
      {CITY_KEY(fullMilitaryText),
       {},
       {"The barracks are full.", "Казармы заполнены.", "El cuartel está lleno.",
        "O quartel está cheio.", "Die Kaserne ist voll.", "La caserne est pleine.",
        "La caserma è piena.", "兵舎は満員です。", "막사가 가득 찼습니다."}},
      {CITY_KEY(fullPoliceText),
       {},
       {"The police station is full.", "Полицейский участок заполнен.", "La comisaría está llena.",
        "A delegacia está cheia.", "Die Polizeiwache ist voll.", "Le commissariat est plein.",
        "Il commissariato è pieno.", "警察署は満員です。", "경찰서가 가득 찼습니다."}},
      {CITY_KEY(fullFlatText),
       {},
       {"The skyscraper is full.", "Небоскреб заполнен.", "El rascacielos está lleno.",
        "O arranha-céu está cheio.", "Der Wolkenkratzer ist voll.", "Le gratte-ciel est plein.",
        "Il grattacielo è pieno.", "高層ビルは満員です。", "고층 빌딩이 가득 찼습니다."}},
      {CITY_KEY(fullFlat8Text),
       {},
       {"The block of flats is full.", "Жилой дом заполнен.", "El bloque de pisos está lleno.",
        "O bloco residencial está cheio.", "Der Wohnblock ist voll.", "L’immeuble est plein.",
        "Il condominio è pieno.", "集合住宅は満員です。", "아파트가 가득 찼습니다."}},
      {CITY_KEY(fullLabText),
       {},
       {"The lab is full.", "Лаборатория заполнена.", "El laboratorio está lleno.",
        "O laboratório está cheio.", "Das Labor ist voll.", "Le laboratoire est plein.",
        "Il laboratorio è pieno.", "研究所は満員です。", "연구소가 가득 찼습니다."}},
      {CITY_KEY(fullHospitalText),
       {},
       {"The hospital is full.", "Больница заполнена.", "El hospital está lleno.",
        "O hospital está cheio.", "Das Krankenhaus ist voll.", "L’hôpital est plein.",
        "L’ospedale è pieno.", "病院は満員です。", "병원이 가득 찼습니다."}},
      {CITY_KEY(noSpaceText),
       {},
       {"There is no room left in the buildings.", "В зданиях нет свободного места.",
        "No queda sitio en los edificios.", "Não há espaço nos edifícios.",
        "In den Gebäuden ist kein Platz mehr.", "Il n’y a plus de place dans les bâtiments.",
        "Non c’è più posto negli edifici.", "建物に空きがありません。",
        "건물에 빈자리가 없습니다."}},
      {CITY_KEY(buildingNotEmptyText),
       {},
       {"The building is not empty. Send the units out first.",
        "В здании еще есть люди. Сначала выведите их.",
        "El edificio no está vacío. Retira primero las unidades.",
        "O edifício não está vazio. Retire as unidades primeiro.",
        "Das Gebäude ist nicht leer. Ziehen Sie zuerst die Einheiten ab.",
        "Le bâtiment n’est pas vide. Retirez d’abord les unités.",
        "L’edificio non è vuoto. Fai prima uscire le unità.",
        "建物は空ではありません。先にユニットを退去させてください。",
        "건물이 비어 있지 않습니다. 먼저 유닛을 내보내세요."}},
      {CITY_KEY(limiteTrainText),
       {},
       {"Cannot create more. The most is 15 units at a time.",
        "Больше обучить нельзя: не более 15 за раз.",
        "No se pueden crear más. El máximo es de 15 unidades a la vez.",
        "Não é possível criar mais. O máximo é de 15 unidades por vez.",
        "Mehr geht nicht: höchstens 15 Einheiten auf einmal.",
        "Impossible d’en créer plus\u00A0: 15 unités au maximum à la fois.",
        "Non puoi crearne altre: massimo 15 unità alla volta.",
        "これ以上は作成できません。一度に作成できるのは最大15人です。",
        "더 만들 수 없습니다. 한 번에 최대 15명까지입니다."}},
      {CITY_KEY(infectedsRemoveText),
       {},
       {"Infected or zombies are inside. Clear the building first.",
        "Внутри зараженные или зомби. Сначала очистите здание.",
        "Hay infectados o zombis dentro. Despeja primero el edificio.",
        "Há infectados ou zumbis lá dentro. Limpe o edifício primeiro.",
        "Drinnen sind Infizierte oder Zombies. Räumen Sie zuerst das Gebäude.",
        "Il y a des infectés ou des zombies à l’intérieur. Libérez d’abord le bâtiment.",
        "All’interno ci sono infetti o zombi. Libera prima l’edificio.",
        "建物内に感染者かゾンビがいます。先に建物を制圧してください。",
        "건물 안에 감염자나 좀비가 있습니다. 먼저 건물을 정리하세요."}},
      {CITY_KEY(survivalDescription),
       {"SurvivalDescriptionText"},
       {"New citizens and infected arrive here.", "Сюда прибывают новые граждане и зараженные.",
        "Aquí llegan nuevos ciudadanos e infectados.", "Aqui chegam novos cidadãos e infectados.",
        "Hier kommen neue Bürger und Infizierte an.",
        "Les nouveaux citoyens et infectés arrivent ici.",
        "Qui arrivano nuovi cittadini e infetti.", "新しい市民や感染者がここに到着します。",
        "새로운 시민과 감염자가 이곳에 도착합니다."}},
      {CITY_KEY(militaryDescription),
       {"MilitaryDescriptionText"},
       {"Trains soldiers.", "Обучает солдат.", "Entrena soldados.", "Treina soldados.",
        "Bildet Soldaten aus.", "Forme des soldats.", "Addestra soldati.", "兵士を訓練します。",
        "군인을 훈련합니다."}},
      {CITY_KEY(policeDescription),
       {"PoliceDescriptionText"},
       {"Trains cops.", "Обучает полицейских.", "Entrena policías.", "Treina policiais.",
        "Bildet Polizisten aus.", "Forme des policiers.", "Addestra poliziotti.",
        "警官を訓練します。", "경찰을 훈련합니다."}},
      {CITY_KEY(labDescription),
       {"LabDescriptionText"},
       {"Produces blue elixir.", "Производит синий эликсир.", "Produce elixir azul.",
        "Produz elixir azul.", "Stellt blaues Elixier her.", "Produit de l’élixir bleu.",
        "Produce elisir blu.", "青いエリクサーを生産します。", "파란 엘릭서를 생산합니다."}},
      {CITY_KEY(hospitalDescription),
       {"HospitalDescriptionText"},
       {"Produces healing potions.", "Производит лечебное зелье.", "Produce pociones curativas.",
        "Produz poções de cura.", "Stellt Heiltränke her.", "Produit des potions de soin.",
        "Produce pozioni curative.", "回復薬を生産します。", "회복 물약을 생산합니다."}},
      {CITY_KEY(bankDescription),
       {"BankDescriptionText"},
       {"Produces gold.", "Производит золото.", "Produce oro.", "Produz ouro.", "Erzeugt Gold.",
        "Produit de l’or.", "Produce oro.", "ゴールドを生産します。", "골드를 생산합니다."}},
      {CITY_KEY(powerMaxUnit3XUpDescription),
       {"MaxUnits3XDescriptionText"},
       {"Buildings hold three times as many units.", "В здания помещается втрое больше юнитов.",
        "Los edificios admiten el triple de unidades.",
        "Os edifícios comportam o triplo de unidades.",
        "Gebäude fassen dreimal so viele Einheiten.",
        "Les bâtiments accueillent trois fois plus d’unités.",
        "Gli edifici ospitano il triplo delle unità.", "建物に入れるユニットが3倍になります。",
        "건물에 들어가는 유닛이 3배로 늘어납니다."}},
      {CITY_KEY(powerMaxUnit2XUpDescription),
       {"MaxUnits2XDescriptionText"},
       {"Buildings hold twice as many units.", "В здания помещается вдвое больше юнитов.",
        "Los edificios admiten el doble de unidades.",
        "Os edifícios comportam o dobro de unidades.", "Gebäude fassen doppelt so viele Einheiten.",
        "Les bâtiments accueillent deux fois plus d’unités.",
        "Gli edifici ospitano il doppio delle unità.", "建物に入れるユニットが2倍になります。",
        "건물에 들어가는 유닛이 2배로 늘어납니다."}},
      {CITY_KEY(powerUpCureDescription),
       {"CureDescriptionText"},
       {"Hospitals produce healing potions twice as fast.",
        "Больницы производят лечебное зелье вдвое быстрее.",
        "Los hospitales producen pociones curativas el doble de rápido.",
        "Os hospitais produzem poções de cura duas vezes mais rápido.",
        "Krankenhäuser stellen Heiltränke doppelt so schnell her.",
        "Les hôpitaux produisent les potions de soin deux fois plus vite.",
        "Gli ospedali producono pozioni curative due volte più in fretta.",
        "病院の回復薬の生産速度が2倍になります。", "병원의 회복 물약 생산 속도가 2배가 됩니다."}},
      {CITY_KEY(powerUpGoldDescription),
       {"GoldDescriptionText"},
       {"Banks produce gold twice as fast.", "Банки производят золото вдвое быстрее.",
        "Los bancos producen oro el doble de rápido.",
        "Os bancos produzem ouro duas vezes mais rápido.",
        "Banken erzeugen Gold doppelt so schnell.",
        "Les banques produisent de l’or deux fois plus vite.",
        "Le banche producono oro due volte più in fretta.",
        "銀行のゴールドの生産速度が2倍になります。", "은행의 골드 생산 속도가 2배가 됩니다."}},
      {CITY_KEY(powerUpCitizens2XDescription),
       {"CitizensDamage2XDescriptionText"},
       {"Citizens do twice as much damage.", "Граждане наносят вдвое больше урона.",
        "Los ciudadanos causan el doble de daño.", "Os cidadãos causam o dobro de dano.",
        "Bürger verursachen doppelten Schaden.", "Les citoyens infligent deux fois plus de dégâts.",
        "I cittadini infliggono il doppio dei danni.", "市民の与えるダメージが2倍になります。",
        "시민이 주는 피해가 2배가 됩니다."}},
      {CITY_KEY(powerUpCitizens3XDescription),
       {"CitizensDamage3XDescriptionText"},
       {"Citizens do three times as much damage.", "Граждане наносят втрое больше урона.",
        "Los ciudadanos causan el triple de daño.", "Os cidadãos causam o triplo de dano.",
        "Bürger verursachen dreifachen Schaden.",
        "Les citoyens infligent trois fois plus de dégâts.",
        "I cittadini infliggono il triplo dei danni.", "市民の与えるダメージが3倍になります。",
        "시민이 주는 피해가 3배가 됩니다."}},
      {CITY_KEY(tutorialStep1Text),
       {},
       {"Let’s start with the basics!\n\nThere are a few different kinds of people in the game.",
        "Начнем с основ!\n\nВ игре есть несколько типов населения.",
        "¡Empecemos por lo básico!\n\nEn el juego hay varios tipos de población.",
        "Vamos começar pelo básico!\n\nNo jogo existem alguns tipos diferentes de população.",
        "Fangen wir mit den Grundlagen an!\n\nIm Spiel gibt es verschiedene Arten von Bewohnern.",
        "Commençons par les bases\u00A0!\n\nLe jeu compte plusieurs types de population.",
        "Cominciamo dalle basi!\n\nNel gioco ci sono diversi tipi di popolazione.",
        "まずは基本から始めましょう！\n\nゲームにはいくつかの種類の住民がいます。",
        "기본부터 시작해 봅시다!\n\n게임에는 여러 종류의 주민이 있습니다."}},
      {CITY_KEY(tutorialStep2Text),
       {},
       {"The infected turn into zombies unless they are cured in time. They do no damage. Blue "
        "elixir cures them, and labs produce it.",
        "Зараженные превращаются в зомби, если их не вылечить вовремя. Сами они не наносят урона. "
        "Чтобы вылечить их, нужен синий эликсир. Синий эликсир производит лаборатория.",
        "Los infectados se convierten en zombis si no se curan a tiempo. No causan daño. Para "
        "curarlos hace falta elixir azul, que producen los laboratorios.",
        "Os infectados viram zumbis se não forem curados a tempo. Eles não causam dano. Para "
        "curá-los é preciso elixir azul, que os laboratórios produzem.",
        "Infizierte werden zu Zombies, wenn sie nicht rechtzeitig geheilt werden. Sie richten "
        "keinen Schaden an. Zum Heilen braucht man blaues Elixier, das die Labore herstellen.",
        "Les infectés se transforment en zombies s’ils ne sont pas guéris à temps. Ils n’infligent "
        "aucun dégât. Pour les guérir, il faut de l’élixir bleu, produit par les laboratoires.",
        "Gli infetti si trasformano in zombi se non vengono curati in tempo. Non infliggono danni. "
        "Per curarli serve l’elisir blu, prodotto dai laboratori.",
        "感染者は時間内に治療しないとゾンビになります。感染者は攻撃しません。治療には青いエリクサー"
        "が必要で、研究所で生産されます。",
        "감염자는 제때 치료하지 않으면 좀비로 변합니다. 감염자는 피해를 주지 않습니다. 치료하려면 "
        "파란 엘릭서가 필요하며, 연구소에서 생산됩니다."}},
      {CITY_KEY(tutorialStep3Text),
       {},
       {"A zombie is an infected person who has turned. Turning takes some time. Zombies cannot be "
        "healed, only killed. They move to other buildings and infect the people there.",
        "Зомби — это превратившийся зараженный. Чтобы зараженный стал зомби, нужно некоторое "
        "время. Зомби нельзя вылечить, их можно только убить. Они переходят в другие здания и "
        "заражают население.",
        "Un zombi es un infectado que se ha transformado. La transformación tarda un tiempo. Los "
        "zombis no se pueden curar, solo matar. Se desplazan a otros edificios e infectan a la "
        "población.",
        "Um zumbi é um infectado que se transformou. A transformação leva algum tempo. Zumbis não "
        "podem ser curados, só mortos. Eles vão para outros edifícios e infectam a população.",
        "Ein Zombie ist ein verwandelter Infizierter. Die Verwandlung dauert eine Weile. Zombies "
        "lassen sich nicht heilen, nur töten. Sie ziehen in andere Gebäude weiter und infizieren "
        "die Bewohner.",
        "Un zombie est un infecté qui s’est transformé. La transformation prend un certain temps. "
        "Les zombies ne peuvent pas être soignés, seulement tués. Ils se déplacent vers d’autres "
        "bâtiments et infectent la population.",
        "Uno zombi è un infetto che si è trasformato. La trasformazione richiede un po’ di tempo. "
        "Gli zombi non si possono curare, solo uccidere. Si spostano in altri edifici e infettano "
        "la popolazione.",
        "ゾンビは感染者が変異した姿です。変異には少し時間がかかります。ゾンビは治療できず、倒すしか"
        "ありません。ゾンビは他の建物へ移動し、住民に感染を広げます。",
        "좀비는 감염자가 변한 모습입니다. 변하는 데에는 시간이 조금 걸립니다. 좀비는 치료할 수 "
        "없고 처치할 수만 있습니다. 좀비는 다른 건물로 이동해 주민을 감염시킵니다."}},
      {CITY_KEY(tutorialStep4Text),
       {},
       {"Citizens are the most common people in the game. They must be protected. Citizens are "
        "weak against zombies and do only a little damage. Injured citizens can be healed with "
        "healing potion.",
        "Граждане — самая обычная часть населения. Их нужно защищать. Граждане слабы против зомби "
        "и наносят совсем мало урона. Раненых граждан можно вылечить лечебным зельем.",
        "Los ciudadanos son la población más común del juego. Hay que protegerlos. Son débiles "
        "frente a los zombis y causan muy poco daño. Los ciudadanos heridos se pueden sanar con "
        "pociones curativas.",
        "Os cidadãos são a população mais comum do jogo. Eles precisam ser protegidos. São fracos "
        "contra os zumbis e causam pouco dano. Cidadãos feridos podem ser curados com poções de "
        "cura.",
        "Bürger sind die häufigsten Bewohner im Spiel. Sie müssen beschützt werden. Gegen Zombies "
        "sind sie schwach und richten nur wenig Schaden an. Verletzte Bürger können mit "
        "Heiltränken geheilt werden.",
        "Les citoyens sont la population la plus courante du jeu. Il faut les protéger. Ils sont "
        "faibles face aux zombies et n’infligent que peu de dégâts. Les citoyens blessés peuvent "
        "être soignés avec des potions de soin.",
        "I cittadini sono la popolazione più comune del gioco. Vanno protetti. Sono deboli contro "
        "gli zombi e infliggono pochi danni. I cittadini feriti si possono curare con le pozioni "
        "curative.",
        "市民はゲームで最も多い住民です。市民は守らなければなりません。市民はゾンビに弱く、わずかな"
        "ダメージしか与えられません。負傷した市民は回復薬で治療できます。",
        "시민은 게임에서 가장 흔한 주민입니다. 시민은 보호해야 합니다. 시민은 좀비에게 약하고 "
        "피해도 아주 조금밖에 주지 못합니다. 다친 시민은 회복 물약으로 치료할 수 있습니다."}},
      {CITY_KEY(tutorialStep5Text),
       {},
       {"Cops are the main force against zombies and protect the citizens. Injured cops can be "
        "healed with healing potion.",
        "Полицейские — основная сила в борьбе с зомби и в защите граждан. Раненых полицейских "
        "можно вылечить лечебным зельем.",
        "Los policías son la fuerza principal contra los zombis y protegen a los ciudadanos. Los "
        "policías heridos se pueden sanar con pociones curativas.",
        "Os policiais são a principal força contra os zumbis e protegem os cidadãos. Policiais "
        "feridos podem ser curados com poções de cura.",
        "Polizisten sind die wichtigste Kraft gegen Zombies und beschützen die Bürger. Verletzte "
        "Polizisten können mit Heiltränken geheilt werden.",
        "Les policiers sont la principale force contre les zombies et protègent les citoyens. Les "
        "policiers blessés peuvent être soignés avec des potions de soin.",
        "I poliziotti sono la forza principale contro gli zombi e proteggono i cittadini. I "
        "poliziotti feriti si possono curare con le pozioni curative.",
        "警官はゾンビと戦って市民を守る主力です。負傷した警官は回復薬で治療できます。",
        "경찰은 좀비와 싸우고 시민을 지키는 주력입니다. 다친 경찰은 회복 물약으로 치료할 수 "
        "있습니다."}},
      {CITY_KEY(tutorialStep6Text),
       {},
       {"Soldiers do more damage than cops, but they cost more. Injured soldiers can be healed "
        "with healing potion.",
        "Солдаты наносят больше урона, чем полицейские, но и стоят дороже. Раненых солдат можно "
        "вылечить лечебным зельем.",
        "Los soldados causan más daño que los policías, pero cuestan más. Los soldados heridos se "
        "pueden sanar con pociones curativas.",
        "Os soldados causam mais dano que os policiais, mas custam mais. Soldados feridos podem "
        "ser curados com poções de cura.",
        "Soldaten richten mehr Schaden an als Polizisten, kosten aber auch mehr. Verletzte "
        "Soldaten können mit Heiltränken geheilt werden.",
        "Les soldats infligent plus de dégâts que les policiers, mais coûtent plus cher. Les "
        "soldats blessés peuvent être soignés avec des potions de soin.",
        "I soldati infliggono più danni dei poliziotti, ma costano di più. I soldati feriti si "
        "possono curare con le pozioni curative.",
        "兵士は警官より大きなダメージを与えますが、費用も高くなります。負傷した兵士は回復薬で治療で"
        "きます。",
        "군인은 경찰보다 더 큰 피해를 주지만 비용도 더 듭니다. 다친 군인은 회복 물약으로 치료할 수 "
        "있습니다."}},
      {CITY_KEY(tutorialStep7Text),
       {},
       {"There are a few kinds of buildings. Let’s look at each of them.",
        "В игре есть несколько типов зданий. Давайте рассмотрим их все.",
        "Hay varios tipos de edificios. Veámoslos todos.",
        "Existem alguns tipos de edifícios. Vamos conhecer cada um deles.",
        "Es gibt mehrere Arten von Gebäuden. Sehen wir sie uns alle an.",
        "Il existe plusieurs types de bâtiments. Passons-les tous en revue.",
        "Ci sono diversi tipi di edifici. Vediamoli tutti.",
        "建物にはいくつかの種類があります。順番に見ていきましょう。",
        "건물에는 몇 가지 종류가 있습니다. 하나씩 살펴봅시다."}},
      {CITY_KEY(tutorialStep8Text),
       {},
       {"The most common building in the game. It is a shelter for citizens.",
        "Небоскреб — самое обычное здание в игре. Это убежище для граждан. Защищайте его: зомби, "
        "ворвавшиеся внутрь, убивают граждан, а погибшие граждане становятся зараженными.",
        "El rascacielos es el edificio más común del juego. Es un refugio para los ciudadanos. "
        "Protégelo: los zombis que entran matan a los ciudadanos, y los ciudadanos muertos se "
        "convierten en infectados.",
        "O arranha-céu é o edifício mais comum do jogo. É um abrigo para os cidadãos. Proteja-o: "
        "os zumbis que entram matam os cidadãos, e os cidadãos mortos ficam infectados.",
        "Der Wolkenkratzer ist das häufigste Gebäude im Spiel. Er ist ein Zufluchtsort für Bürger. "
        "Schützen Sie ihn: Zombies, die eindringen, töten Bürger, und getötete Bürger werden zu "
        "Infizierten.",
        "Le gratte-ciel est le bâtiment le plus courant du jeu. C’est un abri pour les citoyens. "
        "Protégez-le\u00A0: les zombies qui y entrent tuent les citoyens, et les citoyens tués "
        "deviennent des infectés.",
        "Il grattacielo è l’edificio più comune del gioco. È un rifugio per i cittadini. "
        "Proteggilo: gli zombi che entrano uccidono i cittadini, e i cittadini uccisi diventano "
        "infetti.",
        "高層ビルはゲームで最も一般的な建物で、市民の避難場所です。しっかり守りましょう。侵入したゾ"
        "ンビは市民を襲い、犠牲になった市民は感染者になります。",
        "고층 빌딩은 게임에서 가장 흔한 건물이며 시민의 피난처입니다. 잘 지키세요. 안으로 들어온 "
        "좀비는 시민을 죽이고, 죽은 시민은 감염자가 됩니다."}},
      {CITY_KEY(tutorialStep9Text),
       {},
       {"New survivors arrive at the survival centre during the game. They may be infected, so it "
        "is a good idea to secure this building first.",
        "Центр выживания — место, куда во время игры прибывают новые выжившие. Среди них могут "
        "быть зараженные, поэтому в первую очередь стоит защитить это здание. Сюда же возвращаются "
        "граждане, которых вы выводите из других зданий.",
        "El centro de supervivencia es el lugar al que llegan nuevos supervivientes durante la "
        "partida. Los nuevos supervivientes pueden estar infectados, así que conviene proteger "
        "primero este edificio. Los ciudadanos que retires de otros edificios también vuelven "
        "aquí.",
        "O centro de sobrevivência é o lugar onde novos sobreviventes chegam durante o jogo. Os "
        "novos sobreviventes podem estar infectados, por isso é uma boa ideia proteger este "
        "edifício primeiro. Os cidadãos que você remover de outros edifícios também voltam para "
        "cá.",
        "In der Notunterkunft treffen während des Spiels neue Überlebende ein. Neue Überlebende "
        "können infiziert sein, daher sollten Sie dieses Gebäude zuerst sichern. Bürger, die Sie "
        "aus anderen Gebäuden entfernen, kehren ebenfalls hierher zurück.",
        "Le centre de survie est l’endroit où arrivent les nouveaux survivants pendant la partie. "
        "Les nouveaux survivants peuvent être infectés\u00A0: mieux vaut sécuriser ce bâtiment en "
        "premier. Les citoyens que vous retirez des autres bâtiments y reviennent aussi.",
        "Il centro di sopravvivenza è il luogo in cui arrivano i nuovi sopravvissuti durante la "
        "partita. I nuovi sopravvissuti potrebbero essere infetti, quindi conviene proteggere per "
        "primo questo edificio. Qui tornano anche i cittadini che fai uscire dagli altri edifici.",
        "避難所には、ゲーム中に新しい生存者がやって来ます。新しい生存者は感染している場合があるので"
        "、まずはこの建物を守るのがよいでしょう。他の建物から退去させた市民もここに戻ってきます。",
        "생존자 센터에는 게임 중에 새로운 생존자가 도착합니다. 새 생존자는 감염되어 있을 수 있으니 "
        "이 건물을 먼저 지키는 것이 좋습니다. 다른 건물에서 내보낸 시민도 이곳으로 돌아옵니다."}},
      {CITY_KEY(tutorialStep10Text),
       {},
       {"The bank produces gold during the game.",
        "Банк производит золото во время игры. Золото — самый важный ресурс: на него строятся "
        "новые здания, покупаются улучшения и усиления, обучаются полицейские и солдаты. Банк, "
        "занятый зомби, не производит золото. Чем больше у вас банков, тем больше золота вы "
        "получаете.",
        "El banco produce oro durante la partida. El oro es el recurso más importante: con él se "
        "pagan los edificios nuevos, las mejoras, los potenciadores y el entrenamiento de policías "
        "y soldados. Un banco ocupado por zombis no produce oro. Cuantos más bancos tengas, más "
        "oro obtendrás.",
        "O banco produz ouro durante o jogo. O ouro é o recurso mais importante: com ele você paga "
        "novos edifícios, melhorias, power-ups e o treinamento de policiais e soldados. Um banco "
        "ocupado por zumbis não produz ouro. Quanto mais bancos você tiver, mais ouro receberá.",
        "Die Bank erzeugt während des Spiels Gold. Gold ist die wichtigste Ressource: Damit "
        "bezahlen Sie neue Gebäude, Verbesserungen, Power-ups und die Ausbildung von Polizisten "
        "und Soldaten. Eine von Zombies besetzte Bank erzeugt kein Gold. Je mehr Banken Sie haben, "
        "desto mehr Gold bekommen Sie.",
        "La banque produit de l’or pendant la partie. L’or est la ressource la plus "
        "importante\u00A0: il paie les nouveaux bâtiments, les améliorations, les power-ups et la "
        "formation des policiers et des soldats. Une banque occupée par des zombies ne produit pas "
        "d’or. Plus vous avez de banques, plus vous gagnez d’or.",
        "La banca produce oro durante la partita. L’oro è la risorsa più importante: serve per "
        "nuovi edifici, potenziamenti, power-up e per addestrare poliziotti e soldati. Una banca "
        "occupata dagli zombi non produce oro. Più banche hai, più oro ottieni.",
        "銀行はゲーム中にゴールドを生産します。ゴールドは最も重要な資源で、新しい建物、アップグレー"
        "ド、パワーアップ、警官や兵士の訓練に使います。ゾンビに占拠された銀行はゴールドを生産しませ"
        "ん。銀行が多いほど、多くのゴールドが手に入ります。",
        "은행은 게임 중에 골드를 생산합니다. 골드는 가장 중요한 자원으로, 새 건물과 업그레이드, "
        "파워업, 경찰과 군인 훈련에 쓰입니다. 좀비에게 점령된 은행은 골드를 생산하지 않습니다. "
        "은행이 많을수록 골드를 더 많이 얻습니다."}},
      {CITY_KEY(tutorialStep11Text),
       {},
       {"The lab produces blue elixir, which cures the infected. A lab taken by zombies produces "
        "no blue elixir.",
        "Лаборатория производит синий эликсир, которым лечат зараженных, пока они не превратились "
        "в зомби. Лаборатория, занятая зомби, не производит синий эликсир, поэтому берегите свои "
        "лаборатории. Чем больше лабораторий, тем больше эликсира.",
        "El laboratorio produce elixir azul, que sirve para curar a los infectados antes de que se "
        "conviertan en zombis. Un laboratorio ocupado por zombis no produce elixir azul, así que "
        "protege tus laboratorios. Cuantos más laboratorios, más elixir azul.",
        "O laboratório produz elixir azul, usado para curar os infectados antes que virem zumbis. "
        "Um laboratório ocupado por zumbis não produz elixir azul, então proteja seus "
        "laboratórios. Quanto mais laboratórios, mais elixir azul.",
        "Das Labor stellt blaues Elixier her, mit dem Infizierte geheilt werden, bevor sie zu "
        "Zombies werden. Ein von Zombies besetztes Labor stellt kein blaues Elixier her, also "
        "schützen Sie Ihre Labore. Je mehr Labore, desto mehr blaues Elixier.",
        "Le laboratoire produit l’élixir bleu, qui sert à guérir les infectés avant qu’ils ne se "
        "transforment en zombies. Un laboratoire occupé par des zombies ne produit pas d’élixir "
        "bleu\u00A0: protégez vos laboratoires. Plus vous avez de laboratoires, plus vous obtenez "
        "d’élixir bleu.",
        "Il laboratorio produce l’elisir blu, che serve a curare gli infetti prima che diventino "
        "zombi. Un laboratorio occupato dagli zombi non produce elisir blu, quindi proteggi i tuoi "
        "laboratori. Più laboratori hai, più elisir blu ottieni.",
        "研究所は青いエリクサーを生産します。青いエリクサーは、感染者がゾンビになる前に治療するため"
        "に使います。ゾンビに占拠された研究所は青いエリクサーを生産しないので、研究所を守りましょう"
        "。研究所が多いほど、多くのエリクサーが手に入ります。",
        "연구소는 파란 엘릭서를 생산합니다. 파란 엘릭서는 감염자가 좀비로 변하기 전에 치료하는 데 "
        "쓰입니다. 좀비에게 점령된 연구소는 파란 엘릭서를 생산하지 않으니 연구소를 지키세요. "
        "연구소가 많을수록 엘릭서를 더 많이 얻습니다."}},
      {CITY_KEY(tutorialStep12Text),
       {},
       {"The hospital produces healing potions, which heal the injured. A hospital taken by "
        "zombies produces no potions.",
        "Больница производит лечебное зелье, которым лечат раненых граждан, полицейских и солдат. "
        "Больница, занятая зомби, не производит лечебное зелье. Чем больше больниц, тем больше "
        "зелья.",
        "El hospital produce pociones curativas, que sirven para sanar a los ciudadanos, policías "
        "y soldados heridos. Un hospital ocupado por zombis no produce pociones curativas. Cuantos "
        "más hospitales, más pociones curativas.",
        "O hospital produz poções de cura, usadas para curar cidadãos, policiais e soldados "
        "feridos. Um hospital ocupado por zumbis não produz poções de cura. Quanto mais hospitais, "
        "mais poções de cura.",
        "Das Krankenhaus stellt Heiltränke her, mit denen verletzte Bürger, Polizisten und "
        "Soldaten geheilt werden. Ein von Zombies besetztes Krankenhaus stellt keine Heiltränke "
        "her. Je mehr Krankenhäuser, desto mehr Heiltränke.",
        "L’hôpital produit des potions de soin, qui servent à soigner les citoyens, policiers et "
        "soldats blessés. Un hôpital occupé par des zombies ne produit pas de potions de soin. "
        "Plus vous avez d’hôpitaux, plus vous obtenez de potions de soin.",
        "L’ospedale produce pozioni curative, che servono a curare cittadini, poliziotti e soldati "
        "feriti. Un ospedale occupato dagli zombi non produce pozioni curative. Più ospedali hai, "
        "più pozioni ottieni.",
        "病院は回復薬を生産します。回復薬は負傷した市民、警官、兵士の治療に使います。ゾンビに占拠さ"
        "れた病院は回復薬を生産しません。病院が多いほど、多くの回復薬が手に入ります。",
        "병원은 회복 물약을 생산합니다. 회복 물약은 다친 시민, 경찰, 군인을 치료하는 데 쓰입니다. "
        "좀비에게 점령된 병원은 회복 물약을 생산하지 않습니다. 병원이 많을수록 물약을 더 많이 "
        "얻습니다."}},
      {CITY_KEY(tutorialStep13Text),
       {},
       {"New cops are trained at the police station. Cops are the main force against zombies.",
        "В полицейском участке за золото обучают новых полицейских. Полицейские — основная сила в "
        "борьбе с зомби. Полицейские, выведенные из других зданий, возвращаются в участок.",
        "En la comisaría se entrenan nuevos policías a cambio de oro. Los policías son la fuerza "
        "principal en la lucha contra los zombis. Los policías que retires de otros edificios "
        "vuelven a la comisaría.",
        "Na delegacia, novos policiais são treinados em troca de ouro. Os policiais são a "
        "principal força na luta contra os zumbis. Os policiais removidos de outros edifícios "
        "voltam para a delegacia.",
        "Auf der Polizeiwache werden gegen Gold neue Polizisten ausgebildet. Polizisten sind die "
        "wichtigste Kraft im Kampf gegen Zombies. Polizisten, die Sie aus anderen Gebäuden "
        "entfernen, kehren zur Polizeiwache zurück.",
        "Au commissariat, de nouveaux policiers sont formés contre de l’or. Les policiers sont la "
        "principale force dans la lutte contre les zombies. Les policiers retirés des autres "
        "bâtiments retournent au commissariat.",
        "Al commissariato si addestrano nuovi poliziotti in cambio di oro. I poliziotti sono la "
        "forza principale nella lotta contro gli zombi. I poliziotti che fai uscire dagli altri "
        "edifici tornano al commissariato.",
        "警察署ではゴールドを使って新しい警官を訓練できます。警官はゾンビと戦う主力です。他の建物か"
        "ら退去させた警官は警察署に戻ります。",
        "경찰서에서는 골드를 써서 새 경찰을 훈련할 수 있습니다. 경찰은 좀비와 싸우는 주력입니다. "
        "다른 건물에서 내보낸 경찰은 경찰서로 돌아옵니다."}},
      {CITY_KEY(tutorialStep14Text),
       {},
       {"New soldiers are trained at the barracks. Soldiers do more damage than cops, but they "
        "cost more.",
        "В казармах за золото обучают новых солдат. Солдаты наносят больше урона, чем полицейские, "
        "но и стоят дороже. Солдаты, выведенные из других зданий, возвращаются в казармы.",
        "En el cuartel se entrenan nuevos soldados a cambio de oro. Los soldados hacen más daño "
        "que los policías, pero cuestan más. Los soldados que retires de otros edificios vuelven "
        "al cuartel.",
        "No quartel, novos soldados são treinados em troca de ouro. Os soldados causam mais dano "
        "que os policiais, mas custam mais. Os soldados removidos de outros edifícios voltam para "
        "o quartel.",
        "In der Kaserne werden gegen Gold neue Soldaten ausgebildet. Soldaten verursachen mehr "
        "Schaden als Polizisten, kosten aber auch mehr. Soldaten, die Sie aus anderen Gebäuden "
        "entfernen, kehren in die Kaserne zurück.",
        "À la caserne, de nouveaux soldats sont formés contre de l’or. Les soldats infligent plus "
        "de dégâts que les policiers, mais coûtent plus cher. Les soldats retirés des autres "
        "bâtiments retournent à la caserne.",
        "In caserma si addestrano nuovi soldati in cambio di oro. I soldati infliggono più danni "
        "dei poliziotti, ma costano di più. I soldati che fai uscire dagli altri edifici tornano "
        "in caserma.",
        "兵舎ではゴールドを使って新しい兵士を訓練できます。兵士は警官より大きなダメージを与えますが"
        "、費用も高くなります。他の建物から退去させた兵士は兵舎に戻ります。",
        "막사에서는 골드를 써서 새 군인을 훈련할 수 있습니다. 군인은 경찰보다 더 큰 피해를 주지만 "
        "비용도 더 듭니다. 다른 건물에서 내보낸 군인은 막사로 돌아옵니다."}},
      {CITY_KEY(tutorialStep15Text),
       {},
       {"There are 3 kinds of resources in the game:\n\nGold. Every bank produces gold, and "
        "killing zombies earns some too. Spend it on buildings, upgrades and power-ups.\n\nBlue "
        "elixir. Labs produce it. It cures the infected.\n\nHealing potion. Hospitals produce it. "
        "It heals the injured.",
        "В игре есть 3 вида ресурсов:\n\nЗолото. Каждый банк производит золото. Немного золота "
        "также дается за убийство зомби. Золото тратится на строительство зданий, улучшения и "
        "усиления.\n\nСиний эликсир. Его производят лаборатории. Синий эликсир нужен для лечения "
        "зараженных.\n\nЛечебное зелье. Его производят больницы. Лечебное зелье нужно для лечения "
        "раненых.",
        "En el juego hay 3 tipos de recursos:\n\nOro. Cada banco produce oro, y matar zombis "
        "también da algo. Úsalo para construir edificios, mejoras y potenciadores.\n\nElixir azul. "
        "Lo producen los laboratorios. Sirve para curar a los infectados.\n\nPoción curativa. La "
        "producen los hospitales. Sirve para sanar a los heridos.",
        "Existem 3 tipos de recursos no jogo:\n\nOuro. Cada banco produz ouro, e matar zumbis "
        "também rende um pouco. Use-o para construir edifícios, melhorias e power-ups.\n\nElixir "
        "azul. Os laboratórios o produzem. Serve para curar os infectados.\n\nPoção de cura. Os "
        "hospitais a produzem. Serve para curar os feridos.",
        "Im Spiel gibt es 3 Arten von Ressourcen:\n\nGold. Jede Bank erzeugt Gold, und für "
        "getötete Zombies gibt es auch etwas. Damit bezahlen Sie Gebäude, Verbesserungen und "
        "Power-ups.\n\nBlaues Elixier. Die Labore stellen es her. Es heilt "
        "Infizierte.\n\nHeiltrank. Die Krankenhäuser stellen ihn her. Er heilt Verletzte.",
        "Le jeu compte 3 types de ressources\u00A0:\n\nL’or. Chaque banque produit de l’or, et "
        "tuer des zombies en rapporte aussi un peu. Il sert à construire des bâtiments, à acheter "
        "des améliorations et des power-ups.\n\nL’élixir bleu. Les laboratoires le produisent. Il "
        "guérit les infectés.\n\nLa potion de soin. Les hôpitaux la produisent. Elle soigne les "
        "blessés.",
        "Nel gioco ci sono 3 tipi di risorse:\n\nOro. Ogni banca produce oro, e uccidere zombi ne "
        "fa guadagnare un po’. Serve per costruire edifici, potenziamenti e power-up.\n\nElisir "
        "blu. Lo producono i laboratori. Cura gli infetti.\n\nPozione curativa. La producono gli "
        "ospedali. Cura i feriti.",
        "ゲームには3種類の資源があります。\n\nゴールド：銀行が生産し、ゾンビを倒しても少し手に入り"
        "ます。建物の建設、アップグレード、パワーアップに使います。\n\n青いエリクサー：研究所が生産"
        "します。感染者の治療に使います。\n\n回復薬：病院が生産します。負傷者の治療に使います。",
        "게임에는 3가지 자원이 있습니다.\n\n골드: 은행이 생산하며, 좀비를 처치해도 조금 얻습니다. "
        "건물 건설, 업그레이드, 파워업에 씁니다.\n\n파란 엘릭서: 연구소가 생산합니다. 감염자를 "
        "치료하는 데 씁니다.\n\n회복 물약: 병원이 생산합니다. 다친 사람을 치료하는 데 씁니다."}},
      {CITY_KEY(tutorialStep16Text),
       {},
       {"Let’s train some cops. Tap the police station.",
        "Давайте обучим полицейских. Нажмите на полицейский участок.",
        "Vamos a entrenar policías. Toca la comisaría.",
        "Vamos treinar policiais. Toque na delegacia.",
        "Bilden wir Polizisten aus. Tippen Sie auf die Polizeiwache.",
        "Formons des policiers. Touchez le commissariat.",
        "Addestriamo dei poliziotti. Tocca il commissariato.",
        "警官を訓練してみましょう。警察署をタップしてください。",
        "경찰을 훈련해 봅시다. 경찰서를 누르세요."}},
      {CITY_KEY(tutorialStep17Text),
       {},
       {"Tap the cop icon, then CREATE 5 to train new cops, and wait until they are ready. A "
        "police station trains at most 15 at a time.",
        "Нажмите на значок полицейского, затем на «СОЗДАТЬ 5», чтобы обучить новых полицейских, и "
        "дождитесь завершения. Учтите, что один полицейский участок может обучать не больше 15 "
        "полицейских за раз.",
        "Toca el icono del policía y luego CREAR 5 para entrenar nuevos policías, y espera a que "
        "terminen. Una comisaría entrena como máximo 15 a la vez.",
        "Toque no ícone do policial e depois em CRIAR 5 para treinar novos policiais, e espere "
        "terminar. Uma delegacia treina no máximo 15 por vez.",
        "Tippen Sie auf das Polizisten-Symbol und dann auf AUSBILDEN 5, um neue Polizisten "
        "auszubilden, und warten Sie, bis sie fertig sind. Eine Polizeiwache bildet höchstens 15 "
        "auf einmal aus.",
        "Touchez l’icône du policier, puis FORMER 5 pour former de nouveaux policiers, et attendez "
        "qu’ils soient prêts. Un commissariat forme au maximum 15 policiers à la fois.",
        "Tocca l’icona del poliziotto, poi ADDESTRA 5 per addestrare nuovi poliziotti, e attendi "
        "che siano pronti. Un commissariato ne addestra al massimo 15 alla volta.",
        "警官のアイコンをタップし、「訓練 "
        "5」で新しい警官を訓練して、完了するまで待ちましょう。1つの警察署で一度に訓練できるのは最大"
        "15人です。",
        "경찰 아이콘을 누른 다음 '훈련 5'를 눌러 새 경찰을 훈련하고 끝날 때까지 기다리세요. 경찰서 "
        "한 곳에서 한 번에 최대 15명까지 훈련할 수 있습니다."}},
      {CITY_KEY(tutorialStep18Text),
       {},
       {"Let’s send cops to beat the zombies in one of the skyscrapers. Tap the skyscraper.",
        "Давайте добавим полицейских, чтобы победить зомби в одном из небоскребов. Нажмите на "
        "небоскреб.",
        "Enviemos policías para vencer a los zombis de uno de los rascacielos. Toca el "
        "rascacielos.",
        "Vamos mandar policiais para derrotar os zumbis em um dos arranha-céus. Toque no "
        "arranha-céu.",
        "Schicken wir Polizisten los, um die Zombies in einem der Wolkenkratzer zu besiegen. "
        "Tippen Sie auf den Wolkenkratzer.",
        "Envoyons des policiers vaincre les zombies dans l’un des gratte-ciel. Touchez le "
        "gratte-ciel.",
        "Mandiamo dei poliziotti a sconfiggere gli zombi in uno dei grattacieli. Tocca il "
        "grattacielo.",
        "警官を送り込んで、高層ビルのゾンビを倒しましょう。高層ビルをタップしてください。",
        "경찰을 보내 고층 빌딩 한 곳의 좀비를 물리쳐 봅시다. 고층 빌딩을 누르세요."}},
      {CITY_KEY(tutorialStep19Text),
       {},
       {"Tap the cop icon, then add 5 cops. Wait until they kill the zombie.",
        "Нажмите на значок полицейского, а затем добавьте 5 полицейских. Дождитесь, пока они убьют "
        "зомби.",
        "Toca el icono del policía y añade 5 policías. Espera a que maten al zombi.",
        "Toque no ícone do policial e adicione 5 policiais. Espere até que matem o zumbi.",
        "Tippen Sie auf das Polizisten-Symbol und fügen Sie 5 Polizisten hinzu. Warten Sie, bis "
        "sie den Zombie töten.",
        "Touchez l’icône du policier, puis ajoutez 5 policiers. Attendez qu’ils tuent le zombie.",
        "Tocca l’icona del poliziotto, poi aggiungi 5 poliziotti. Attendi che uccidano lo zombi.",
        "警官のアイコンをタップし、警官を5人追加しましょう。ゾンビを倒すまで待ちます。",
        "경찰 아이콘을 누르고 경찰 5명을 추가하세요. 좀비를 처치할 때까지 기다리세요."}},
      {CITY_KEY(tutorialStep20Text),
       {},
       {"Well done! The skyscraper is clear now.", "Отлично! Небоскреб очищен.",
        "¡Bien hecho! El rascacielos ya está despejado.",
        "Muito bem! O arranha-céu está livre agora.",
        "Gut gemacht! Der Wolkenkratzer ist jetzt frei.",
        "Bien joué\u00A0! Le gratte-ciel est maintenant libéré.",
        "Ben fatto! Ora il grattacielo è libero.",
        "よくできました！高層ビルからゾンビがいなくなりました。",
        "잘했습니다! 이제 고층 빌딩이 안전해졌습니다."}},
      {CITY_KEY(tutorialStep21Text),
       {},
       {"New buildings can be built on empty lots. Let’s build a second bank for more gold: every "
        "bank produces gold.\n\nTap an empty lot, then tap Bank.",
        "Новые здания можно строить на пустых участках. Давайте построим второй банк, чтобы "
        "получать больше золота. Каждый банк производит золото.\n\nНажмите на пустой участок, "
        "чтобы построить новое здание, а затем выберите «Банк».",
        "En los solares vacíos se pueden construir edificios nuevos. Construyamos un segundo banco "
        "para tener más oro: cada banco produce oro.\n\nToca un solar vacío y luego Banco.",
        "Novos edifícios podem ser construídos em terrenos vazios. Vamos construir um segundo "
        "banco para ter mais ouro: cada banco produz ouro.\n\nToque em um terreno vazio e depois "
        "em Banco.",
        "Auf leeren Grundstücken lassen sich neue Gebäude errichten. Bauen wir eine zweite Bank "
        "für mehr Gold: Jede Bank erzeugt Gold.\n\nTippen Sie auf ein leeres Grundstück und dann "
        "auf Bank.",
        "On peut construire de nouveaux bâtiments sur les terrains vides. Construisons une "
        "deuxième banque pour avoir plus d’or\u00A0: chaque banque produit de l’or.\n\nTouchez un "
        "terrain vide, puis Banque.",
        "Sui lotti vuoti si possono costruire nuovi edifici. Costruiamo una seconda banca per "
        "avere più oro: ogni banca produce oro.\n\nTocca un lotto vuoto, poi Banca.",
        "空き地には新しい建物を建てられます。ゴールドを増やすために、2つ目の銀行を建てましょう。銀"
        "行はそれぞれゴールドを生産します。\n\n空き地をタップしてから「銀行」をタップしてください"
        "。",
        "빈 부지에는 새 건물을 지을 수 있습니다. 골드를 더 얻기 위해 두 번째 은행을 지어 봅시다. "
        "은행마다 골드를 생산합니다.\n\n빈 부지를 누른 다음 '은행'을 누르세요."}},
      {CITY_KEY(tutorialStep22Text),
       {},
       {"Well done! A few more tips. The goal of the game is to stop the infection and wipe out "
        "every zombie and every infected. No infected left means victory.",
        "Отлично! Еще несколько советов. Цель игры — остановить заражение и уничтожить всех зомби "
        "и зараженных. Ноль зараженных означает победу.",
        "¡Bien hecho! Unos consejos más. El objetivo del juego es detener la infección y eliminar "
        "a todos los zombis e infectados. Cuando no queda ningún infectado, ganas.",
        "Muito bem! Mais algumas dicas. O objetivo do jogo é deter a infecção e eliminar todos os "
        "zumbis e infectados. Quando não sobra nenhum infectado, você vence.",
        "Gut gemacht! Noch ein paar Tipps. Ziel des Spiels ist es, die Infektion zu stoppen und "
        "alle Zombies und Infizierten zu beseitigen. Gibt es keine Infizierten mehr, haben Sie "
        "gewonnen.",
        "Bien joué\u00A0! Encore quelques conseils. Le but du jeu est d’arrêter l’infection et "
        "d’éliminer tous les zombies et tous les infectés. Quand il ne reste plus aucun infecté, "
        "c’est la victoire.",
        "Ben fatto! Ancora qualche consiglio. Lo scopo del gioco è fermare l’infezione ed "
        "eliminare tutti gli zombi e tutti gli infetti. Quando non resta nessun infetto, hai "
        "vinto.",
        "よくできました！もう少しヒントをどうぞ。ゲームの目的は、感染を食い止め、すべてのゾンビと感"
        "染者をなくすことです。感染者がいなくなれば勝利です。",
        "잘했습니다! 몇 가지 팁을 더 알려 드릴게요. 게임의 목표는 감염을 막고 모든 좀비와 감염자를 "
        "없애는 것입니다. 감염자가 한 명도 남지 않으면 승리합니다."}},
      {CITY_KEY(tutorialStep23Text),
       {},
       {"Add (+) and remove (−) are the most common actions in the game. Removing helps when a "
        "building holds many infected or zombies and there is no way to fight them: tap the remove "
        "button to send the units out. Citizens go to the survival centre, cops to the police "
        "station and soldiers to the barracks.",
        "Добавить (+) и вывести (−) — самые частые действия в игре. Выводить юнитов стоит, когда в "
        "здании много зараженных или зомби и сражаться с ними невозможно: нажмите кнопку "
        "«Вывести», и юниты покинут здание. Граждане отправятся в центр выживания, полицейские — в "
        "полицейский участок, а солдаты — в казармы.",
        "Añadir (+) y retirar (−) son las acciones más habituales del juego. Retirar sirve cuando "
        "en un edificio hay muchos infectados o zombis y no hay forma de combatirlos: toca el "
        "botón de retirar para sacar a las unidades. Los ciudadanos van al centro de "
        "supervivencia, los policías a la comisaría y los soldados al cuartel.",
        "Adicionar (+) e retirar (−) são as ações mais comuns do jogo. Retirar ajuda quando um "
        "edifício tem muitos infectados ou zumbis e não há como enfrentá-los: toque no botão de "
        "retirar para tirar as unidades. Os cidadãos vão para o centro de sobrevivência, os "
        "policiais para a delegacia e os soldados para o quartel.",
        "Hinzufügen (+) und Abziehen (−) sind die häufigsten Aktionen im Spiel. Abziehen hilft, "
        "wenn in einem Gebäude viele Infizierte oder Zombies sind und man nicht gegen sie ankommt: "
        "Tippen Sie auf die Schaltfläche zum Abziehen, um die Einheiten herauszuholen. Bürger "
        "gehen in die Notunterkunft, Polizisten zur Polizeiwache und Soldaten in die Kaserne.",
        "Ajouter (+) et retirer (−) sont les actions les plus courantes du jeu. Retirer sert quand "
        "un bâtiment abrite beaucoup d’infectés ou de zombies et qu’il est impossible de les "
        "combattre\u00A0: touchez le bouton de retrait pour faire sortir les unités. Les citoyens "
        "vont au centre de survie, les policiers au commissariat et les soldats à la caserne.",
        "Aggiungere (+) e ritirare (−) sono le azioni più comuni del gioco. Ritirare serve quando "
        "in un edificio ci sono molti infetti o zombi e non c’è modo di combatterli: tocca il "
        "pulsante per ritirare e fai uscire le unità. I cittadini vanno al centro di "
        "sopravvivenza, i poliziotti al commissariato e i soldati in caserma.",
        "追加（＋）と退去（－）は、ゲームで最もよく使う操作です。建物に感染者やゾンビが多く、戦って"
        "も勝ち目がないときは退去が役立ちます。退去ボタンをタップすると、ユニットが建物から出ていき"
        "ます。市民は避難所へ、警官は警察署へ、兵士は兵舎へ戻ります。",
        "추가(+)와 빼내기(−)는 게임에서 가장 자주 쓰는 동작입니다. 건물에 감염자나 좀비가 많아 "
        "싸울 방법이 없을 때는 빼내기가 도움이 됩니다. 빼내기 버튼을 누르면 유닛이 건물에서 "
        "나옵니다. 시민은 생존자 센터로, 경찰은 경찰서로, 군인은 막사로 갑니다."}},
      {CITY_KEY(tutorialStep24Text),
       {},
       {"Yellow windows show a floor with infected people, green ones a floor taken by zombies. "
        "Dark windows show a floor where citizens, cops or soldiers are safe.",
        "Желтые окна означают, что этаж занят зараженными, зеленые — зомби. Темные окна "
        "означают, что граждане, полицейские или солдаты на этаже в безопасности.",
        "Las ventanas amarillas indican una planta ocupada por infectados, y las verdes, por "
        "zombis. Las ventanas oscuras indican una planta con ciudadanos, policías o soldados a "
        "salvo.",
        "Janelas amarelas indicam um andar ocupado por infectados, e verdes, por zumbis. "
        "Janelas escuras indicam um andar com cidadãos, policiais ou soldados em segurança.",
        "Gelbe Fenster zeigen ein Stockwerk mit Infizierten, grüne eines mit Zombies. Dunkle "
        "Fenster zeigen ein Stockwerk mit Bürgern, Polizisten oder Soldaten, die in Sicherheit "
        "sind.",
        "Les fenêtres jaunes signalent un étage occupé par des infectés, les vertes un étage "
        "occupé par des zombies. Les fenêtres sombres signalent un étage où des citoyens, des "
        "policiers ou des soldats sont en sécurité.",
        "Le finestre gialle indicano un piano occupato dagli infetti, quelle verdi un piano "
        "occupato dagli zombi. Le finestre buie indicano un piano con cittadini, poliziotti o "
        "soldati al sicuro.",
        "黄色の窓はその階が感染者に、緑の窓はゾンビに占拠されていることを示します。暗い窓は、その階"
        "の市民、警官、兵士が無事であることを示します。",
        "노란 창문은 그 층을 감염자가, 초록 창문은 좀비가 차지했다는 뜻입니다. 어두운 창문은 그 "
        "층의 "
        "시민, 경찰, 군인이 안전하다는 뜻입니다."}},
      {CITY_KEY(tutorialStep25Text),
       {},
       {"Use the buttons on the left to turn the camera and the buttons on the right to zoom in "
        "and out.",
        "Кнопки слева поворачивают камеру, а кнопки справа приближают и отдаляют ее.",
        "Usa los botones de la izquierda para girar la cámara y los de la derecha para acercar y "
        "alejar la vista.",
        "Use os botões da esquerda para girar a câmera e os da direita para aproximar e afastar.",
        "Mit den Schaltflächen links drehen Sie die Kamera, mit denen rechts zoomen Sie hinein und "
        "heraus.",
        "Utilisez les boutons de gauche pour faire pivoter la caméra et ceux de droite pour zoomer "
        "et dézoomer.",
        "Usa i pulsanti a sinistra per ruotare la visuale e quelli a destra per ingrandire e "
        "ridurre.",
        "左のボタンでカメラを回転し、右のボタンで拡大・縮小できます。",
        "왼쪽 버튼으로 카메라를 회전하고, 오른쪽 버튼으로 확대와 축소를 할 수 있습니다."}},
      {CITY_KEY(tutorialStep26Text),
       {},
       {"The tutorial is complete! Enjoy the game!", "Обучение завершено! Приятной игры!",
        "¡Has completado el tutorial! ¡Disfruta del juego!", "Tutorial concluído! Divirta-se!",
        "Das Tutorial ist abgeschlossen! Viel Spaß beim Spielen!",
        "Le didacticiel est terminé\u00A0! Bon jeu\u00A0!",
        "Il tutorial è finito! Buon divertimento!",
        "チュートリアルは以上です！ゲームをお楽しみください！",
        "튜토리얼을 마쳤습니다! 즐거운 게임 되세요!"}},
      {CITY_KEY(zombieText),
       {"ZombiesHeaderText"},
       {"ZOMBIES", "ЗОМБИ", "ZOMBIS", "ZUMBIS", "ZOMBIES", "ZOMBIES", "ZOMBI", "ゾンビ", "좀비"}},
      {CITY_KEY(citizenText),
       {"CitizenHeaderText"},
       {"CITIZENS", "ГРАЖДАНЕ", "CIUDADANOS", "CIDADÃOS", "BÜRGER", "CITOYENS", "CITTADINI", "市民",
        "시민"}},
      {CITY_KEY(policeText),
       {"PolicemanHeaderText"},
       {"COPS", "ПОЛИЦЕЙСКИЕ", "POLICÍAS", "POLICIAIS", "POLIZISTEN", "POLICIERS", "POLIZIOTTI",
        "警官", "경찰"}},
      {CITY_KEY(militaryText),
       {"MilitaryHeaderText"},
       {"SOLDIERS", "СОЛДАТЫ", "SOLDADOS", "SOLDADOS", "SOLDATEN", "SOLDATS", "SOLDATI", "兵士",
        "군인"}},
      {CITY_KEY(infectedText),
       {"InfectedHeaderText"},
       {"INFECTED", "ЗАРАЖЕННЫЕ", "INFECTADOS", "INFECTADOS", "INFIZIERTE", "INFECTÉS", "INFETTI",
        "感染者", "감염자"}},
      {CITY_KEY(buildingsText),
       {"BuildHeaderText"},
       {"BUILDINGS", "ЗДАНИЯ", "EDIFICIOS", "EDIFÍCIOS", "GEBÄUDE", "BÂTIMENTS", "EDIFICI", "建物",
        "건물"}},
      {CITY_KEY(labBuildingText),
       {"LabHeaderText"},
       {"LAB", "ЛАБОРАТОРИЯ", "LABORATORIO", "LABORATÓRIO", "LABOR", "LABORATOIRE", "LABORATORIO",
        "研究所", "연구소"}},
      {CITY_KEY(bankBuildingText),
       {},
       {"BANK", "БАНК", "BANCO", "BANCO", "BANK", "BANQUE", "BANCA", "銀行", "은행"}},
      {CITY_KEY(flatBuildingText),
       {},
       {"SKYSCRAPER", "НЕБОСКРЕБ", "RASCACIELOS", "ARRANHA-CÉU", "WOLKENKRATZER", "GRATTE-CIEL",
        "GRATTACIELO", "高層ビル", "고층 빌딩"}},
      // The eight-floor block of flats, a kind of its own beside the skyscraper.
      {CITY_KEY(flat8BuildingText),
       {},
       {"BLOCK OF FLATS", "ЖИЛОЙ ДОМ", "BLOQUE DE PISOS", "BLOCO RESIDENCIAL", "WOHNBLOCK",
        "IMMEUBLE", "CONDOMINIO", "集合住宅", "아파트"}},
      {CITY_KEY(survivalBuildingText),
       {"SurvivalHeaderText"},
       {"SURVIVAL CENTRE", "ЦЕНТР ВЫЖИВАНИЯ", "CENTRO DE SUPERVIVENCIA", "CENTRO DE SOBREVIVÊNCIA",
        "NOTUNTERKUNFT", "CENTRE DE SURVIE", "CENTRO DI SOPRAVVIVENZA", "避難所", "생존자 센터"}},
      {CITY_KEY(militaryBuildingText),
       {"MilitaryBuildHeaderText"},
       {"BARRACKS", "КАЗАРМЫ", "CUARTEL", "QUARTEL", "KASERNE", "CASERNE", "CASERMA", "兵舎",
        "막사"}},
      {CITY_KEY(policeBuildingText),
       {"PoliceHeaderText"},
       {"POLICE STATION", "ПОЛИЦЕЙСКИЙ УЧАСТОК", "COMISARÍA", "DELEGACIA", "POLIZEIWACHE",
        "COMMISSARIAT", "COMMISSARIATO", "警察署", "경찰서"}},
      {CITY_KEY(hospitalBuildingText),
       {"HospitalHeaderText"},
       {"HOSPITAL", "БОЛЬНИЦА", "HOSPITAL", "HOSPITAL", "KRANKENHAUS", "HÔPITAL", "OSPEDALE",
        "病院", "병원"}},
      {CITY_KEY(powerUpCure2XText),
       {"CureHeaderText"},
       {"POTIONS 2X", "ЗЕЛЬЕ X2", "POCIONES X2", "POÇÕES X2", "HEILTRÄNKE X2", "POTIONS X2",
        "POZIONI X2", "回復薬×2", "회복 물약 ×2"}},
      {CITY_KEY(powerUpMaxUnits2XText),
       {"MaxUnits2XHeaderText"},
       {"MAX UNITS 2X", "МАКС. ЮНИТОВ X2", "UNIDADES MÁX. X2", "MÁX. DE UNIDADES X2",
        "MAX. EINHEITEN X2", "UNITÉS MAX. X2", "UNITÀ MAX X2", "最大ユニット×2", "최대 유닛 ×2"}},
      {CITY_KEY(powerUpMaxUnits3XText),
       {"MaxUnits3XHeaderText"},
       {"MAX UNITS 3X", "МАКС. ЮНИТОВ X3", "UNIDADES MÁX. X3", "MÁX. DE UNIDADES X3",
        "MAX. EINHEITEN X3", "UNITÉS MAX. X3", "UNITÀ MAX X3", "最大ユニット×3", "최대 유닛 ×3"}},
      {CITY_KEY(powerUpCitizensDamage2XText),
       {"CitizensDamage2XHeaderText"},
       {"CITIZENS DAMAGE 2X", "УРОН ГРАЖДАН X2", "DAÑO DE CIUDADANOS X2", "DANO DOS CIDADÃOS X2",
        "BÜRGERSCHADEN X2", "DÉGÂTS DES CITOYENS X2", "DANNI CITTADINI X2", "市民ダメージ×2",
        "시민 공격력 ×2"}},
      {CITY_KEY(powerUpCitizensDamage3XText),
       {"CitizensDamage3XHeaderText"},
       {"CITIZENS DAMAGE 3X", "УРОН ГРАЖДАН X3", "DAÑO DE CIUDADANOS X3", "DANO DOS CIDADÃOS X3",
        "BÜRGERSCHADEN X3", "DÉGÂTS DES CITOYENS X3", "DANNI CITTADINI X3", "市民ダメージ×3",
        "시민 공격력 ×3"}},
      {CITY_KEY(powerUpGoldText),
       {"GoldHeaderText"},
       {"GOLD 2X", "ЗОЛОТО X2", "ORO X2", "OURO X2", "GOLD X2", "OR X2", "ORO X2", "ゴールド×2",
        "골드 ×2"}},
      {CITY_KEY(exitMessage),
       {"QuitText"},
       {"Any progress in this level may be lost. Are you sure you want to quit to the main menu?",
        "Прогресс этого уровня может быть потерян. Вы уверены, что хотите выйти в главное меню?",
        "Es posible que se pierda el progreso de este nivel. ¿Seguro que quieres salir al menú "
        "principal?",
        "O progresso deste nível pode ser perdido. Tem certeza de que quer sair para o menu "
        "principal?",
        "Der Fortschritt in diesem Level kann verloren gehen. Möchten Sie wirklich zum Hauptmenü "
        "zurückkehren?",
        "La progression de ce niveau risque d’être perdue. Voulez-vous vraiment revenir au menu "
        "principal\u00A0?",
        "I progressi di questo livello potrebbero andare persi. Vuoi davvero tornare al menu "
        "principale?",
        "このレベルの進行状況は失われる可能性があります。メインメニューに戻りますか？",
        "이 레벨의 진행 상황이 사라질 수 있습니다. 메인 메뉴로 나가시겠습니까?"}},
      {CITY_KEY(healText),
       {"CitizenHealText", "MilitaryHealText", "PolicemanHealText"},
       {"HEAL", "ЛЕЧИТЬ", "SANAR", "CURAR", "HEILEN", "SOIGNER", "CURA", "回復", "회복"}},
      {CITY_KEY(trainText),
       {"PolicemanTrainText", "MilitaryTrainText"},
       {"CREATE", "СОЗДАТЬ", "CREAR", "CRIAR", "AUSBILDEN", "FORMER", "ADDESTRA", "訓練", "훈련"}},
      {CITY_KEY(victoryText),
       {"WinText"},
       {"VICTORY!", "ПОБЕДА!", "¡VICTORIA!", "VITÓRIA!", "SIEG!", "VICTOIRE\u00A0!", "VITTORIA!",
        "勝利！", "승리!"}},
      {CITY_KEY(defeatText),
       {"DefeatText"},
       {"DEFEAT", "ПОРАЖЕНИЕ", "DERROTA", "DERROTA", "NIEDERLAGE", "DÉFAITE", "SCONFITTA", "敗北",
        "패배"}},
      {CITY_KEY(killText),
       {"KillStatsHeaderText"},
       {"KILLS", "УБИТО", "BAJAS", "ABATES", "ABSCHÜSSE", "ÉLIMINATIONS", "UCCISIONI", "撃破数",
        "처치 수"}},
      {CITY_KEY(newUnitsText),
       {"UnitsStatsHeaderText"},
       {"UNITS", "ЮНИТЫ", "UNIDADES", "UNIDADES", "EINHEITEN", "UNITÉS", "UNITÀ", "ユニット",
        "유닛"}},
      {CITY_KEY(populationText),
       {"PopulationStatsHeaderText"},
       {"POPULATION", "НАСЕЛЕНИЕ", "POBLACIÓN", "POPULAÇÃO", "BEVÖLKERUNG", "POPULATION",
        "POPOLAZIONE", "人口", "인구"}},
      {CITY_KEY(buildingText),
       {"BuildingsStatsHeaderText"},
       {"BUILDINGS", "ЗДАНИЯ", "EDIFICIOS", "EDIFÍCIOS", "GEBÄUDE", "BÂTIMENTS", "EDIFICI", "建物",
        "건물"}},
      {CITY_KEY(bonusText),
       {"BonusStatsHeaderText"},
       {"BONUS", "БОНУС", "BONIFICACIÓN", "BÔNUS", "BONUS", "BONUS", "BONUS", "ボーナス",
        "보너스"}},
      {CITY_KEY(descriptionText),
       {"StageDescHeaderText"},
       {"DESCRIPTION", "ОПИСАНИЕ", "DESCRIPCIÓN", "DESCRIÇÃO", "BESCHREIBUNG", "DESCRIPTION",
        "DESCRIZIONE", "説明", "설명"}},
      {CITY_KEY(cureText),
       {"InfectedHealText"},
       {"CURE", "ВЫЛЕЧИТЬ", "CURAR", "CURAR", "HEILEN", "GUÉRIR", "CURA", "治療", "치료"}},
      {CITY_KEY(barricadesUpgradeText),
       {"BarricadsHeaderText"},
       {"BARRICADE", "БАРРИКАДА", "BARRICADA", "BARRICADA", "BARRIKADE", "BARRICADE", "BARRICATA",
        "バリケード", "바리케이드"}},
      {CITY_KEY(machineGunUpgradeText),
       {"TowerHeaderText"},
       {"MACHINE GUN TOWER", "ПУЛЕМЕТНАЯ БАШНЯ", "TORRE DE AMETRALLADORA", "TORRE DE METRALHADORA",
        "MG-TURM", "TOUR MITRAILLEUSE", "TORRE MITRAGLIATRICE", "機関銃タワー", "기관총 타워"}},
      {CITY_KEY(flamesGunUpgradeText),
       {"TowerHeaderTextFlames"},
       {"FLAME TOWER", "ОГНЕМЕТНАЯ БАШНЯ", "TORRE LANZALLAMAS", "TORRE LANÇA-CHAMAS", "FLAMMENTURM",
        "TOUR LANCE-FLAMMES", "TORRE LANCIAFIAMME", "火炎放射タワー", "화염 타워"}},
      {CITY_KEY(plazmaGunUpgradeText),
       {"TowerHeaderTextPlazma"},
       {"PLASMA TOWER", "ПЛАЗМЕННАЯ БАШНЯ", "TORRE DE PLASMA", "TORRE DE PLASMA", "PLASMATURM",
        "TOUR À PLASMA", "TORRE AL PLASMA", "プラズマタワー", "플라스마 타워"}},
      {CITY_KEY(barricadesDescriptionUpgradeText),
       {"BarricadsDescriptionText"},
       {"Keeps zombies from entering the building.", "Не дает зомби войти в здание.",
        "Impide que los zombis entren en el edificio.", "Impede que os zumbis entrem no edifício.",
        "Hindert Zombies daran, das Gebäude zu betreten.",
        "Empêche les zombies d’entrer dans le bâtiment.",
        "Impedisce agli zombi di entrare nell’edificio.", "ゾンビが建物に入るのを防ぎます。",
        "좀비가 건물에 들어오지 못하게 막습니다."}},
      {CITY_KEY(machineGunDescriptionUpgradeText),
       {"TowerDescriptionText"},
       {"Kills zombies. Short range, low damage.", "Убивает зомби. Малая дальность, малый урон.",
        "Mata zombis. Alcance corto, daño bajo.", "Mata zumbis. Alcance curto, dano baixo.",
        "Tötet Zombies. Geringe Reichweite, geringer Schaden.",
        "Tue les zombies. Faible portée, faibles dégâts.",
        "Uccide gli zombi. Corto raggio, danni bassi.", "ゾンビを倒します。射程：短、威力：低",
        "좀비를 처치합니다. 짧은 사거리, 낮은 피해."}},
      {CITY_KEY(flamesGunDescriptionUpgradeText),
       {"TowerDescriptionTextFlames"},
       {"Kills zombies. Medium range, medium damage.",
        "Убивает зомби. Средняя дальность, средний урон.",
        "Mata zombis. Alcance medio, daño medio.", "Mata zumbis. Alcance médio, dano médio.",
        "Tötet Zombies. Mittlere Reichweite, mittlerer Schaden.",
        "Tue les zombies. Portée moyenne, dégâts moyens.",
        "Uccide gli zombi. Medio raggio, danni medi.", "ゾンビを倒します。射程：中、威力：中",
        "좀비를 처치합니다. 보통 사거리, 보통 피해."}},
      {CITY_KEY(plazmaGunDescriptionUpgradeText),
       {"TowerDescriptionTextPlazma"},
       {"Kills zombies. Long range, high damage.",
        "Убивает зомби. Большая дальность, большой урон.", "Mata zombis. Alcance largo, daño alto.",
        "Mata zumbis. Alcance longo, dano alto.", "Tötet Zombies. Hohe Reichweite, hoher Schaden.",
        "Tue les zombies. Grande portée, gros dégâts.",
        "Uccide gli zombi. Lungo raggio, danni alti.", "ゾンビを倒します。射程：長、威力：高",
        "좀비를 처치합니다. 긴 사거리, 높은 피해."}},
      {CITY_KEY(blowText),
       {},
       {"BLOW UP", "ВЗОРВАТЬ", "VOLAR", "EXPLODIR", "SPRENGEN", "FAIRE SAUTER", "FAI SALTARE",
        "爆破", "폭파"}},
      {CITY_KEY(blowBuildingPowerUpText),
       {"BlowBuildingHeaderText"},
       {"BLOW UP BUILDING", "ВЗОРВАТЬ ЗДАНИЕ", "VOLAR EDIFICIO", "EXPLODIR EDIFÍCIO",
        "GEBÄUDE SPRENGEN", "FAIRE SAUTER LE BÂTIMENT", "FAI SALTARE L’EDIFICIO", "建物を爆破",
        "건물 폭파"}},
      {CITY_KEY(upgradesText),
       {"UpgradesDescHeaderText", "BuildingUpgradesText"},
       {"UPGRADES", "УЛУЧШЕНИЯ", "MEJORAS", "MELHORIAS", "VERBESSERUNGEN", "AMÉLIORATIONS",
        "POTENZIAMENTI", "アップグレード", "업그레이드"}},
      {CITY_KEY(addText),
       {"MilitaryAddHeaderText", "PolicemanAddHeaderText", "CitizenAddHeaderText"},
       {"Add", "Добавить", "Añadir", "Adicionar", "Hinzufügen", "Ajouter", "Aggiungi", "追加",
        "추가"}},
      {CITY_KEY(removeText),
       {"MilitaryRemoveHeaderText", "PolicemanRemoveHeaderText", "CitizenRemoveHeaderText"},
       {"Remove", "Вывести", "Retirar", "Retirar", "Abziehen", "Retirer", "Ritira", "退去",
        "빼내기"}},
      {CITY_KEY(resourcesText),
       {},
       {"RESOURCES", "РЕСУРСЫ", "RECURSOS", "RECURSOS", "RESSOURCEN", "RESSOURCES", "RISORSE",
        "資源", "자원"}},
      {CITY_KEY(buildingEvacuation),
       {},
       {"EVACUATE BUILDING", "ЭВАКУАЦИЯ", "EVACUAR EDIFICIO", "EVACUAR EDIFÍCIO", "EVAKUIERUNG",
        "ÉVACUATION", "EVACUA EDIFICIO", "建物から避難", "건물 대피"}},
      {CITY_KEY(loadingText),
       {"LoadingText"},
       {"Loading...", "Загрузка...", "Cargando...", "Carregando...", "Wird geladen...",
        "Chargement...", "Caricamento...", "読み込み中...", "불러오는 중..."}},
      {CITY_KEY(stageDescriptionText),
       {"StageDescText"},
       {"Stop the outbreak. Cure every infected and kill every zombie in the city to win. Move "
        "cops and soldiers into the buildings that are under attack, heal the wounded and build "
        "defences with the gold you earn. The level is lost when no healthy person is left.",
        "Остановите эпидемию. Чтобы победить, вылечите всех зараженных и убейте всех зомби в "
        "городе. Отправляйте полицейских и солдат в здания, на которые напали, лечите раненых и "
        "стройте оборону на заработанное золото. Уровень проигран, если не осталось ни одного "
        "здорового человека.",
        "Detén el brote. Para ganar, cura a todos los infectados y mata a todos los zombis de la "
        "ciudad. Envía policías y soldados a los edificios atacados, sana a los heridos y "
        "construye defensas con el oro que ganes. Pierdes el nivel si no queda nadie sano.",
        "Contenha o surto. Para vencer, cure todos os infectados e mate todos os zumbis da cidade. "
        "Mande policiais e soldados para os edifícios atacados, cure os feridos e construa defesas "
        "com o ouro que ganhar. Você perde o nível quando não sobra ninguém saudável.",
        "Stoppen Sie den Ausbruch. Um zu gewinnen, heilen Sie alle Infizierten und töten Sie alle "
        "Zombies der Stadt. Schicken Sie Polizisten und Soldaten in die angegriffenen Gebäude, "
        "heilen Sie die Verletzten und bauen Sie mit dem verdienten Gold Verteidigungen. Das Level "
        "ist verloren, wenn kein gesunder Mensch mehr übrig ist.",
        "Arrêtez l’épidémie. Pour gagner, guérissez tous les infectés et tuez tous les zombies de "
        "la ville. Envoyez policiers et soldats dans les bâtiments attaqués, soignez les blessés "
        "et construisez des défenses avec l’or gagné. Le niveau est perdu quand il ne reste plus "
        "personne en bonne santé.",
        "Ferma l’epidemia. Per vincere, cura tutti gli infetti e uccidi tutti gli zombi della "
        "città. Manda poliziotti e soldati negli edifici sotto attacco, cura i feriti e costruisci "
        "difese con l’oro guadagnato. Il livello è perso quando non resta nessuna persona sana.",
        "感染拡大を食い止めましょう。街の感染者をすべて治療し、ゾンビをすべて倒せば勝利です。襲われ"
        "ている建物に警官や兵士を送り込み、負傷者を治療し、稼いだゴールドで防衛設備を建てましょう。"
        "健康な人が一人もいなくなると敗北です。",
        "감염 확산을 막으세요. 도시의 감염자를 모두 치료하고 좀비를 모두 처치하면 승리합니다. "
        "공격받는 건물에 경찰과 군인을 보내고, 다친 사람을 치료하고, 번 골드로 방어 시설을 "
        "지으세요. 건강한 사람이 한 명도 남지 않으면 레벨에서 패배합니다."}},
      {CITY_KEY(okText),
       {"CloseStageInfoText"},
       {"OK", "ОК", "Aceptar", "OK", "OK", "OK", "OK", "OK", "확인"}},
      {CITY_KEY(videoText),
       {"TextClaimDoubleAd"},
       {"video", "видео", "vídeo", "vídeo", "Video", "vidéo", "video", "動画", "동영상"}},
      {CITY_KEY(gotItText),
       {"GotItText"},
       {"GOT IT!", "ПОНЯТНО!", "¡ENTENDIDO!", "ENTENDI!", "VERSTANDEN!", "COMPRIS\u00A0!",
        "HO CAPITO!", "わかりました", "알겠어요"}},
      {CITY_KEY(skipTutorialText),
       {"SkipTutorialText"},
       {"SKIP TUTORIAL", "ПРОПУСТИТЬ ОБУЧЕНИЕ", "SALTAR TUTORIAL", "PULAR TUTORIAL",
        "TUTORIAL ÜBERSPRINGEN", "PASSER LE TUTORIEL", "SALTA IL TUTORIAL",
        "チュートリアルを飛ばす", "튜토리얼 건너뛰기"}},
      {CITY_KEY(restartTutorialText),
       {"RestartTutorialText"},
       {"PLAY THE TUTORIAL AGAIN", "ПРОЙТИ ОБУЧЕНИЕ ЗАНОВО", "REPETIR EL TUTORIAL",
        "JOGAR O TUTORIAL DE NOVO", "TUTORIAL WIEDERHOLEN", "REFAIRE LE TUTORIEL",
        "RIFAI IL TUTORIAL", "チュートリアルをもう一度", "튜토리얼 다시 하기"}},
      // The reward clip (shown in the menu too) and the review dialog.
      {CITY_KEY(clipHeadlineText),
       {},
       {"BREAKING NEWS: OUTBREAK IN THE CITY", "СРОЧНО: ЭПИДЕМИЯ В ГОРОДЕ",
        "ÚLTIMA HORA: BROTE EN LA CIUDAD", "ÚLTIMA HORA: SURTO NA CIDADE",
        "EILMELDUNG: AUSBRUCH IN DER STADT", "FLASH SPÉCIAL\u00A0: ÉPIDÉMIE EN VILLE",
        "ULTIM’ORA: EPIDEMIA IN CITTÀ", "速報：市内で感染拡大", "속보: 도시에 감염 확산"}},
      {CITY_KEY(clipTickerText),
       {},
       {"Stay indoors: police and soldiers are holding the streets.",
        "Оставайтесь дома: полиция и армия удерживают улицы.",
        "Quédate en casa: la policía y el ejército defienden las calles.",
        "Fique em casa: a polícia e o exército defendem as ruas.",
        "Bleiben Sie drinnen: Polizei und Armee halten die Straßen.",
        "Restez chez vous\u00A0: la police et l’armée tiennent les rues.",
        "Restate in casa: polizia ed esercito difendono le strade.",
        "屋内にとどまってください。警察と軍が街を守っています。",
        "실내에 머무르세요. 경찰과 군대가 거리를 지키고 있습니다."}},
      // {n}: the seconds left.
      {CITY_KEY(clipRewardInText),
       {},
       {"Reward in {n}\u00A0s", "Награда через {n}\u00A0с", "Recompensa en {n}\u00A0s",
        "Recompensa em {n}\u00A0s", "Belohnung in {n}\u00A0s", "Récompense dans {n}\u00A0s",
        "Ricompensa tra {n}\u00A0s", "報酬まであと{n}秒", "{n}초 후 보상"}},
      {CITY_KEY(reviewTitleText),
       {},
       {"Enjoying Murkfield?", "Нравится Murkfield?", "¿Te gusta Murkfield?",
        "Está gostando do Murkfield?", "Gefällt Ihnen Murkfield?", "Vous aimez Murkfield\u00A0?",
        "Ti piace Murkfield?", "Murkfieldを楽しんでいますか？", "Murkfield가 재미있으신가요?"}},
      {CITY_KEY(reviewBodyText),
       {},
       {"Would you take a moment to rate it? It helps us a lot.",
        "Уделите минуту, чтобы оценить игру? Это нам очень поможет.",
        "¿Podrías dedicar un momento a valorarlo? Nos ayuda mucho.",
        "Você pode tirar um momento para avaliá-lo? Isso nos ajuda muito.",
        "Nehmen Sie sich kurz Zeit für eine Bewertung? Das hilft uns sehr.",
        "Prendriez-vous un instant pour le noter\u00A0? Cela nous aide beaucoup.",
        "Ti va di dedicare un momento a valutarlo? Ci aiuta molto.",
        "少しだけお時間をいただき、評価していただけますか？とても励みになります。",
        "잠시 시간을 내어 평가해 주시겠어요? 큰 도움이 됩니다."}},
      {CITY_KEY(reviewRateText),
       {},
       {"Rate", "Оценить", "Valorar", "Avaliar", "Bewerten", "Noter", "Valuta", "評価する",
        "평가하기"}},
      {CITY_KEY(reviewLaterText),
       {},
       {"Not now", "Не сейчас", "Ahora no", "Agora não", "Nicht jetzt", "Pas maintenant", "Non ora",
        "今はしない", "나중에"}},
      {CITY_KEY(pausedText),
       {"PausedMark"},
       {"PAUSED", "ПАУЗА", "EN PAUSA", "PAUSADO", "PAUSIERT", "EN PAUSE", "IN PAUSA", "一時停止中",
        "일시 정지"}},
      {CITY_KEY(keyHelpTitleText),
       {"KeyHelpTitleText"},
       {"KEYS AND MOUSE", "КЛАВИШИ И МЫШЬ", "TECLAS Y RATÓN", "TECLAS E MOUSE", "TASTEN UND MAUS",
        "TOUCHES ET SOURIS", "TASTI E MOUSE", "キーとマウス", "키와 마우스"}},
      {CITY_KEY(keyHelpText),
       {"KeyHelpText"},
       {"Click or tap a building — open its panel\n"
        "Click or tap an empty lot — build\n"
        "Mouse wheel, + and − — zoom\n"
        "Arrow keys — orbit and zoom (3D), pan (2D)\n"
        "Space — pause and resume\n"
        "1, 2, 3 — game speed\n"
        "Tab — the next zombies or infected\n"
        "Escape — close the panel, or quit to the menu\n"
        "F1 — this help\n"
        "F11 — full screen\n"
        "F12 — screenshot",
        "Щелчок или касание по зданию — открыть его панель\n"
        "Щелчок или касание по пустому участку — строительство\n"
        "Колесо мыши, + и − — приближение\n"
        "Стрелки — вращение и приближение (3D), сдвиг (2D)\n"
        "Пробел — пауза и продолжение\n"
        "1, 2, 3 — скорость игры\n"
        "Tab — к следующим зомби или зараженным\n"
        "Escape — закрыть панель или выйти в меню\n"
        "F1 — эта справка\n"
        "F11 — полноэкранный режим\n"
        "F12 — снимок экрана",
        "Clic o toque en un edificio — abrir su panel\n"
        "Clic o toque en un solar vacío — construir\n"
        "Rueda del ratón, + y − — acercar y alejar\n"
        "Flechas — girar y acercar (3D), desplazar (2D)\n"
        "Espacio — pausar y reanudar\n"
        "1, 2, 3 — velocidad del juego\n"
        "Tab — los siguientes zombis o infectados\n"
        "Escape — cerrar el panel o salir al menú\n"
        "F1 — esta ayuda\n"
        "F11 — pantalla completa\n"
        "F12 — captura de pantalla",
        "Clique ou toque num edifício — abrir o painel dele\n"
        "Clique ou toque num terreno vazio — construir\n"
        "Roda do mouse, + e − — aproximar e afastar\n"
        "Setas — girar e aproximar (3D), deslocar (2D)\n"
        "Espaço — pausar e continuar\n"
        "1, 2, 3 — velocidade do jogo\n"
        "Tab — os próximos zumbis ou infectados\n"
        "Esc — fechar o painel ou sair para o menu\n"
        "F1 — esta ajuda\n"
        "F11 — tela cheia\n"
        "F12 — captura de tela",
        "Klick oder Tippen auf ein Gebäude — sein Fenster öffnen\n"
        "Klick oder Tippen auf ein leeres Grundstück — bauen\n"
        "Mausrad, + und − — zoomen\n"
        "Pfeiltasten — drehen und zoomen (3D), verschieben (2D)\n"
        "Leertaste — Pause und weiter\n"
        "1, 2, 3 — Spielgeschwindigkeit\n"
        "Tab — die nächsten Zombies oder Infizierten\n"
        "Esc — Fenster schließen oder zurück zum Menü\n"
        "F1 — diese Hilfe\n"
        "F11 — Vollbild\n"
        "F12 — Bildschirmfoto",
        "Clic ou toucher sur un bâtiment — ouvrir son panneau\n"
        "Clic ou toucher sur un terrain vide — construire\n"
        "Molette, + et − — zoomer\n"
        "Flèches — tourner et zoomer (3D), déplacer (2D)\n"
        "Espace — pause et reprise\n"
        "1, 2, 3 — vitesse du jeu\n"
        "Tab — les zombies ou infectés suivants\n"
        "Échap — fermer le panneau ou revenir au menu\n"
        "F1 — cette aide\n"
        "F11 — plein écran\n"
        "F12 — capture d'écran",
        "Clic o tocco su un edificio — apri il suo pannello\n"
        "Clic o tocco su un lotto vuoto — costruisci\n"
        "Rotellina, + e − — zoom\n"
        "Frecce — ruota e zoom (3D), sposta (2D)\n"
        "Spazio — pausa e ripresa\n"
        "1, 2, 3 — velocità di gioco\n"
        "Tab — i prossimi zombi o infetti\n"
        "Esc — chiudi il pannello o torna al menu\n"
        "F1 — questa guida\n"
        "F11 — schermo intero\n"
        "F12 — screenshot",
        "建物をクリック/タップ — パネルを開く\n"
        "空き地をクリック/タップ — 建設する\n"
        "マウスホイール、+ と − — ズーム\n"
        "矢印キー — 回転とズーム（3D）、移動（2D）\n"
        "スペース — 一時停止と再開\n"
        "1、2、3 — ゲーム速度\n"
        "Tab — 次のゾンビか感染者へ\n"
        "Esc — パネルを閉じる、またはメニューに戻る\n"
        "F1 — このヘルプ\n"
        "F11 — フルスクリーン\n"
        "F12 — スクリーンショット",
        "건물 클릭 또는 탭 — 건물 패널 열기\n"
        "빈 부지 클릭 또는 탭 — 건설\n"
        "마우스 휠, + 와 − — 확대와 축소\n"
        "방향키 — 회전과 확대(3D), 이동(2D)\n"
        "스페이스 — 일시 정지와 계속\n"
        "1, 2, 3 — 게임 속도\n"
        "Tab — 다음 좀비나 감염자로\n"
        "Esc — 패널 닫기 또는 메뉴로 나가기\n"
        "F1 — 이 도움말\n"
        "F11 — 전체 화면\n"
        "F12 — 스크린샷"}},
      {CITY_KEY(flatDescription),
       {},
       {"Home of citizens; keep them safe.", "Дом для граждан; берегите их.",
        "Hogar de los ciudadanos; protégelos.", "Lar dos cidadãos; proteja-os.",
        "Wohnhaus der Bürger; schützen Sie sie.", "Logement des citoyens\u00A0; protégez-les.",
        "Casa dei cittadini; proteggili.", "市民の住まいです。市民を守りましょう。",
        "시민의 집. 시민을 지키세요."}},
      {CITY_KEY(emptyLotDescription),
       {},
       {"Empty lot: build here.", "Пустой участок: здесь можно строить.",
        "Solar vacío: construye aquí.", "Terreno vazio: construa aqui.",
        "Leeres Grundstück: hier bauen.", "Terrain vide\u00A0: construisez ici.",
        "Lotto vuoto: costruisci qui.", "空き地：ここに建設できます。",
        "빈 부지: 여기에 건설하세요."}},
      {CITY_KEY(tipPowerups),
       {},
       {"Power-ups", "Усиления", "Potenciadores", "Power-ups", "Power-ups", "Power-ups", "Power-up",
        "パワーアップ", "파워업"}},
      {CITY_KEY(tipStageInfo),
       {},
       {"Level goal", "Цель уровня", "Objetivo del nivel", "Objetivo do nível", "Levelziel",
        "Objectif du niveau", "Obiettivo del livello", "レベルの目標", "레벨 목표"}},
      {CITY_KEY(tipQuit),
       {},
       {"Quit to the menu", "Выйти в меню", "Salir al menú", "Sair para o menu", "Zurück zum Menü",
        "Retour au menu", "Torna al menu", "メニューに戻る", "메뉴로 나가기"}},
      {CITY_KEY(tipHome),
       {},
       {"Home view", "Исходный вид", "Vista inicial", "Vista inicial", "Startansicht",
        "Vue de départ", "Vista iniziale", "ホーム視点", "기본 시점"}},
      {CITY_KEY(tipMode),
       {},
       {"2D view from above or 3D view", "Вид сверху 2D или 3D", "Vista 2D desde arriba o 3D",
        "Vista 2D de cima ou 3D", "2D-Draufsicht oder 3D", "Vue 2D de dessus ou 3D",
        "Vista 2D dall'alto o 3D", "2D見下ろし視点/3D視点", "2D 위에서 보기 또는 3D"}},
      {CITY_KEY(tipZoomIn),
       {},
       {"Zoom in", "Приблизить", "Acercar", "Aproximar", "Heranzoomen", "Zoom avant", "Ingrandisci",
        "ズームイン", "확대"}},
      {CITY_KEY(tipZoomOut),
       {},
       {"Zoom out", "Отдалить", "Alejar", "Afastar", "Herauszoomen", "Zoom arrière", "Riduci",
        "ズームアウト", "축소"}},
      {CITY_KEY(tipRotate),
       {},
       {"Turn the camera", "Повернуть камеру", "Girar la cámara", "Girar a câmera", "Kamera drehen",
        "Tourner la caméra", "Ruota la visuale", "カメラを回す", "카메라 회전"}},
      {CITY_KEY(tipPan),
       {},
       {"Move the view", "Сдвинуть вид", "Mover la vista", "Mover a vista", "Ansicht verschieben",
        "Déplacer la vue", "Sposta la visuale", "視点を動かす", "시점 이동"}},
      {CITY_KEY(tipPause),
       {},
       {"Pause (Space)", "Пауза (пробел)", "Pausa (Espacio)", "Pausar (Espaço)",
        "Pause (Leertaste)", "Pause (Espace)", "Pausa (Spazio)", "一時停止（スペース）",
        "일시 정지(스페이스)"}},
      {CITY_KEY(tipSpeed),
       {},
       {"Game speed (1, 2, 3)", "Скорость игры (1, 2, 3)", "Velocidad del juego (1, 2, 3)",
        "Velocidade do jogo (1, 2, 3)", "Spieltempo (1, 2, 3)", "Vitesse du jeu (1, 2, 3)",
        "Velocità di gioco (1, 2, 3)", "ゲーム速度（1、2、3）", "게임 속도(1, 2, 3)"}},
      {CITY_KEY(tipKeyHelp),
       {},
       {"Keys and mouse (F1)", "Клавиши и мышь (F1)", "Teclas y ratón (F1)", "Teclas e mouse (F1)",
        "Tasten und Maus (F1)", "Touches et souris (F1)", "Tasti e mouse (F1)",
        "キーとマウス（F1）", "키와 마우스(F1)"}},
      {CITY_KEY(tipSettings),
       {},
       {"Settings", "Настройки", "Ajustes", "Configurações", "Einstellungen", "Paramètres",
        "Impostazioni", "設定", "설정"}},
      {CITY_KEY(tipDestroy),
       {},
       {"Demolish the building", "Снести здание", "Demoler el edificio", "Demolir o edifício",
        "Gebäude abreißen", "Démolir le bâtiment", "Demolisci l'edificio", "建物を取り壊す",
        "건물 철거"}},
      {CITY_KEY(tipNextThreat),
       {},
       {"Next zombies or infected (Tab)", "К следующим зомби или зараженным (Tab)",
        "Siguientes zombis o infectados (Tab)", "Próximos zumbis ou infectados (Tab)",
        "Nächste Zombies oder Infizierte (Tab)", "Zombies ou infectés suivants (Tab)",
        "Prossimi zombi o infetti (Tab)", "次のゾンビか感染者へ(Tab)",
        "다음 좀비나 감염자로(Tab)"}},
      {CITY_KEY(alertOverrunText),
       {},
       {"Overrun by zombies", "Захвачено зомби", "Tomado por los zombis", "Tomado pelos zumbis",
        "Von Zombies überrannt", "Envahi par les zombies", "Invaso dagli zombi",
        "ゾンビに占拠されました", "좀비에게 점령됨"}},
      {CITY_KEY(alertRetakenText),
       {},
       {"Retaken", "Отбито у зомби", "Recuperado", "Retomado", "Zurückerobert", "Repris",
        "Riconquistato", "奪還しました", "탈환함"}},
      {CITY_KEY(alertTrainedText),
       {},
       {"Training done", "Обучение завершено", "Entrenamiento terminado", "Treinamento concluído",
        "Ausbildung abgeschlossen", "Formation terminée", "Addestramento completato", "訓練完了",
        "훈련 완료"}},
      {CITY_KEY(alertDestroyedText),
       {},
       {"Destroyed", "Разрушено", "Destruido", "Destruído", "Zerstört", "Détruit", "Distrutto",
        "破壊されました", "파괴됨"}},
      {CITY_KEY(alertBarricadeText),
       {},
       {"Zombies at the barricade", "Зомби у баррикады", "Zombis en la barricada",
        "Zumbis na barricada", "Zombies an der Barrikade", "Zombies à la barricade",
        "Zombi alla barricata", "バリケードにゾンビ", "바리케이드에 좀비"}},
      {CITY_KEY(alertLastZombiesText),
       {},
       {"The last zombies", "Последние зомби", "Los últimos zombis", "Os últimos zumbis",
        "Die letzten Zombies", "Les derniers zombies", "Gli ultimi zombi", "残りわずかのゾンビ",
        "마지막 좀비"}},
      {CITY_KEY(alertStreetsText),
       {},
       {"In the streets", "На улицах", "En las calles", "Nas ruas", "Auf den Straßen",
        "Dans les rues", "Per le strade", "路上", "거리에서"}},
  };
  return rows;
}

#undef CITY_KEY

}  // namespace mf
