// Plays the browser build in the system's Chromium, as a player would on a phone: the page loads,
// a tap on Play starts a level once the first-run calibration is over, a tap on a building opens
// its panel, and a reload keeps the progress and the levels' stars. The console must stay free of errors, WebGL's
// included. Usage: node page-test.mjs WEB_FOLDER SCREENSHOT_FOLDER
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, mkdirSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { chromium } from "playwright-core";

const [webFolder, shotFolder] = process.argv.slice(2);
mkdirSync(shotFolder, { recursive: true });
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };

// The page's files, served on a loopback port of the system's choosing.
function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^\/+/, "");
    const file = join(webFolder, path || "index.html");
    if (path.includes("..") || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const failures = [];
function check(condition, what) {
  if (!condition) failures.push(what);
  console.log(`${condition ? "ok" : "FAILED"}: ${what}`);
}

// The shown interface elements, as the game itself lists them.
async function shownUi(page) {
  const text = await page.evaluate(() =>
    window.Module && Module.calledRun ? Module.ccall("murkfield_shown_ui", "string") : "");
  return text.split("\n").filter(Boolean).map((line) => {
    const [name, kind, interactable, label, rect] = line.split("\t");
    const [x, y, width, height] = rect.split(" ").map(Number);
    return { name, kind, interactable, label, x, y, width, height };
  });
}

async function waitForElement(page, name, seconds) {
  for (let waited = 0; waited < seconds * 4; ++waited) {
    const element = (await shownUi(page)).find((e) => e.name === name);
    if (element) return element;
    await page.waitForTimeout(250);
  }
  return null;
}

// Waits while the element is shown; true once it is gone.
async function waitWhileShown(page, name, seconds) {
  for (let waited = 0; waited < seconds * 4; ++waited) {
    if (!(await shownUi(page)).some((e) => e.name === name)) return true;
    await page.waitForTimeout(250);
  }
  return false;
}

async function tapElement(page, element) {
  await page.touchscreen.tap(element.x + element.width / 2, element.y + element.height / 2);
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const browser = await chromium.launch({
    executablePath,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
  });
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
  const page = await context.newPage();
  const consoleErrors = [];
  page.on("console", (message) => {
    const text = message.text();
    if (message.type() === "error" || /GL_INVALID|WebGL: INVALID|GL ERROR/i.test(text)) consoleErrors.push(text);
  });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));

  await page.goto(url);
  // The first start asks whether the game may keep play statistics; the player says no.
  const consent = await waitForElement(page, "ConsentDenyButton", 60);
  check(consent !== null, "the first start asks about play statistics");
  if (consent) await tapElement(page, consent);
  const play = await waitForElement(page, "PlayButton", 60);
  check(play !== null, "the menu shows its Play button");
  await page.screenshot({ path: join(shotFolder, "menu.png") });
  if (play) {
    await tapElement(page, play);
    // The first city start measures the graphics behind the loading screen, then starts the level.
    const loading = await waitForElement(page, "LoadingUzsklanda", 20);
    const loaded = loading !== null && (await waitWhileShown(page, "LoadingUzsklanda", 240));
    const hud = await waitForElement(page, "GoldText", 10);
    check(loaded && hud !== null, "a tap on Play starts a level after the calibration");
    // A new player's first level opens the guided tutorial; this one skips it.
    const skip = await waitForElement(page, "SkipTutorialButton", 10);
    check(skip !== null, "the first level offers the tutorial");
    if (skip) await tapElement(page, skip);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(shotFolder, "city.png") });
    // A player taps where the buildings stand: around the middle of the home view.
    let panel = null;
    for (const [dx, dy] of [[0, 0], [60, 0], [-60, 0], [0, 60], [0, -60], [120, 40], [-120, 40]]) {
      await page.touchscreen.tap(640 + dx, 360 + dy);
      panel = await waitForElement(page, "CloseBuildingButton", 2);
      if (panel) break;
    }
    check(panel !== null, "a tap on a building opens its panel");
    await page.screenshot({ path: join(shotFolder, "panel.png") });
  }

  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("murkfield.preferences") || "{}"));
  check(stored.vir_QualityTested && stored.vir_QualityTested[1] === 1, "the calibration's result is saved");
  // The levels' results live in a storage entry of their own and are read back at the next start;
  // what is not a result (a level outside the campaign, stars outside 1..3) is left out.
  await page.evaluate(() =>
    localStorage.setItem("murkfield.levelResults", JSON.stringify({ 0: 1, 2: 3, 5: 7, 140: 2, x: 2 })));
  await page.reload();
  const again = await waitForElement(page, "PlayButton", 60);
  const total = (await shownUi(page)).find((e) => e.name === "StarTotalText");
  check(total && total.label === "4/300", `the menu counts the kept stars (${total && total.label})`);
  const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("murkfield.preferences") || "{}"));
  check(again !== null && JSON.stringify(kept.vir_QualityTested) === JSON.stringify(stored.vir_QualityTested),
        "reloading the page keeps the progress");
  const gold = (await shownUi(page)).find((e) => e.name === "GoldValue");
  const savedGold = kept.vir_goldActual ? Math.trunc(Number(kept.vir_goldActual[1])) : NaN;
  check(gold && Number(gold.label) === savedGold, `the menu shows the saved gold (${gold && gold.label})`);

  check(consoleErrors.length === 0, `the console has no errors${consoleErrors.length ? ": " + consoleErrors.slice(0, 5).join(" | ") : ""}`);
  await browser.close();
  server.close();
  console.log(`web page: ${failures.length === 0 ? "passed" : failures.length + " failed"}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
