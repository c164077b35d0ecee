// Plays the browser build in the system's Chromium as a player would on a phone, with touch alone:
// an upright (390 x 844) and a landscape (844 x 390) phone at a device scale of 3, served as
// scripts/serve-web serves it (compressed). On each phone the page loads, the first tap takes it
// full screen, Play starts a level once the first-run calibration is over, a tap on a building
// opens its panel, a drag that starts on a button clicks nothing, the screen leaves full screen
// and the game still answers; a reload keeps the progress, and a reload with no network plays
// from the service worker's copy; QUIT shows the page's closing screen. A new build on the server
// reaches a player who has the old one: the next start fetches it behind the running game, and the
// start after that plays it, with the network or without.
// Fails on: a blank or frozen picture (read from the canvas), a character no font has, a shown
// text under 12 CSS px or a touch target under 44 x 44 CSS px, a console error, and a GL read-back
// (glGet*, readPixels) inside a frame, counted through a wrapper in the page.
// Usage: node page-test.mjs WEB_FOLDER SCREENSHOT_FOLDER
import { execFileSync, spawn } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const [webFolder, shotFolder] = process.argv.slice(2);
mkdirSync(shotFolder, { recursive: true });
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const kMinTextCssPixels = 12;
const kMinTargetCssPixels = 44;

// The page's files as `make serve-web` sends them, on a loopback port of the system's choosing.
function serve(folder = webFolder) {
  const server = spawn("python3", [join(root, "scripts", "serve-web"), folder, "--port", "0"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve) => {
    createInterface({ input: server.stdout }).once("line", (url) => resolve({ server, url }));
  });
}

const failures = [];
function check(condition, what) {
  if (!condition) failures.push(what);
  console.log(`${condition ? "ok" : "FAILED"}: ${what}`);
}

// Runs in the page before its own scripts: counts the WebGL calls that read state or pixels back
// while an animation frame (the game's frame) runs, and keeps the drawn picture readable.
function watchThePage() {
  const reads = {};
  let inFrame = false;
  window.glReadsInFrames = reads;
  const readBacks = ["getParameter", "getError", "isEnabled", "readPixels", "getShaderParameter",
                     "getProgramParameter", "checkFramebufferStatus", "getBufferSubData",
                     "getTexParameter", "getVertexAttrib", "getFramebufferAttachmentParameter",
                     "getRenderbufferParameter", "getIndexedParameter", "getUniform"];
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of readBacks) {
      const original = proto[name];
      if (!original) continue;
      proto[name] = function (...args) {
        if (inFrame) {
          const what = typeof args[0] === "number" && args.length === 1 ? `${name}(0x${args[0].toString(16)})` : name;
          reads[what] = (reads[what] || 0) + 1;
        }
        return original.apply(this, args);
      };
    }
  }
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    inFrame = true;
    try {
      callback(time);
    } finally {
      inFrame = false;
    }
  });
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    if (String(type).startsWith("webgl")) attributes = { ...(attributes || {}), preserveDrawingBuffer: true };
    return getContext.call(this, type, attributes);
  };
}

// The shown interface elements, as the game itself lists them (rectangles in CSS pixels).
async function shownUi(page) {
  const text = await page.evaluate(() =>
    window.Module && Module.calledRun ? Module.ccall("murkfield_shown_ui", "string") : "").catch(() => "");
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

// A one-finger drag in steps, as touch events.
async function drag(cdp, from, to, steps = 10) {
  const point = (t) => [{ x: from[0] + (to[0] - from[0]) * t, y: from[1] + (to[1] - from[1]) * t }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(0) });
  for (let n = 1; n <= steps; ++n)
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(n / steps) });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// The picture on the canvas, cut down to a small grid of RGB values.
async function picture(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const small = document.createElement("canvas");
    small.width = 96;
    small.height = Math.max(1, Math.round((96 * canvas.height) / Math.max(1, canvas.width)));
    const g = small.getContext("2d");
    g.drawImage(canvas, 0, 0, small.width, small.height);
    return Array.from(g.getImageData(0, 0, small.width, small.height).data);
  });
}

// A picture with something on it: many different colours, not one flat fill.
function drawsSomething(pixels) {
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 4) colours.add((pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4));
  return colours.size >= 16;
}

// The share of the grid that changed between two pictures.
function changedShare(a, b) {
  let changed = 0;
  for (let i = 0; i < a.length; i += 4)
    if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 12) ++changed;
  return changed / (a.length / 4);
}

// The picture is drawn, and it moves: by itself (the city's people and zombies never stand
// still), or after `move` (a drag over the menu's map).
async function checkPicture(page, where, move) {
  const first = await picture(page);
  check(drawsSomething(first), `${where}: the canvas shows a picture`);
  if (move) await move();
  await page.waitForTimeout(1500);
  const later = await picture(page);
  const share = changedShare(first, later);
  check(share > (move ? 0.05 : 0), `${where}: the picture moves${move ? " after a drag" : ""} (${(100 * share).toFixed(1)} % changed)`);
}

// No read-back of GL state or pixels in the frames of a two-second stretch.
async function checkNoReadBacks(page, where) {
  await page.evaluate(() => { for (const name in window.glReadsInFrames) delete window.glReadsInFrames[name]; });
  await page.waitForTimeout(2000);
  const reads = await page.evaluate(() => ({ ...window.glReadsInFrames }));
  const list = Object.entries(reads).map(([name, count]) => `${name} x${count}`).join(", ");
  check(list === "", `${where}: no GL read-back in a frame${list ? " (" + list + ")" : ""}`);
}

// Every shown text at least 12 CSS px, every shown button at least 44 x 44 CSS px. The sizes hold
// on both phones, in every place the test visits.
async function checkSizes(page, where) {
  const ui = await shownUi(page);
  // The building panel's change numbers ("+4") grow from nothing to twice their size while they
  // rise, by design: they pass 12 CSS px a third of the way up and are not measured.
  const growing = /QtyText(Loss|Increase)$/;
  const names = new Set(ui.map((e) => e.name).filter((name) => !growing.test(name)));
  const { sizes, ratio } = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const text = Module.ccall("murkfield_shown_text_sizes", "string", ["number", "number"],
                              [canvas.width, canvas.height]);
    return { sizes: text, ratio: canvas.width / canvas.clientWidth };
  });
  const small = sizes.split("\n").filter(Boolean).map((line) => line.split("\t"))
    .filter(([name]) => names.has(name))
    .map(([name, size]) => ({ name, css: Number(size) / ratio })).filter((t) => t.css < kMinTextCssPixels)
    .sort((a, b) => a.css - b.css);
  // Each name once, at its smallest.
  const describe = (list, show) => {
    const names = [...new Set(list.map(show))];
    return names.slice(0, 8).join(", ") + (names.length > 8 ? ", …" : "");
  };
  check(small.length === 0, `${where}: shown texts are at least ${kMinTextCssPixels} CSS px` +
        (small.length ? ` (${small.length} are not: ${describe(small, (t) => `${t.name} ${t.css.toFixed(1)}`)})` : ""));
  const targets = ui.filter((e) => e.kind === "button" && e.interactable === "yes" &&
                                   (e.width < kMinTargetCssPixels || e.height < kMinTargetCssPixels));
  check(targets.length === 0, `${where}: touch targets are at least ${kMinTargetCssPixels} x ${kMinTargetCssPixels} CSS px` +
        (targets.length ? ` (${targets.length} are not: ${describe(targets, (t) => `${t.name} ${t.width.toFixed(0)}x${t.height.toFixed(0)}`)})` : ""));
}

// Everything a shown screen must be: drawn, moving, readable, hittable, free of read-backs.
async function checkScreen(page, where, move) {
  await checkPicture(page, where, move);
  await checkSizes(page, where);
  await checkNoReadBacks(page, where);
}

async function isFullscreen(page) {
  return page.evaluate(() => document.fullscreenElement !== null);
}

// The open building panel, a unit card's set and the upgrades dialog: each opens and closes to a
// tap and is readable and hittable, the rest of the screen with it, with a screenshot of each.
async function checkBuildingPanel(page, phone, shot) {
  const where = (what) => `${phone.name}, ${what}`;
  await checkSizes(page, where("building panel"));
  const ui = await shownUi(page);
  const card = ui.find((e) => ["CitizenButton", "PolicemanButton", "MilitaryButton"].includes(e.name));
  check(card !== undefined, where("the building panel shows a unit card"));
  if (card) {
    const stem = card.name.replace(/Button$/, "");
    await tapElement(page, card);
    const set = await waitForElement(page, `${stem}ButtonBorder`, 5);
    check(set !== null, where(`a tap on the ${stem} card opens its set`));
    await shot("panel-set");
    if (set) {
      await checkSizes(page, where(`the ${stem} set`));
      const cancel = await waitForElement(page, `${stem}CancelButton`, 2);
      if (cancel) await tapElement(page, cancel);
      check(await waitWhileShown(page, set.name, 5), where(`the ${stem} set closes`));
    }
  }
  const upgrades = (await shownUi(page)).find((e) => e.name === "BuildingUpgradesButton");
  if (!upgrades) {
    console.log(`${where("building panel")}: no upgrades on this building, not checked`);
    return;
  }
  await tapElement(page, upgrades);
  const dialog = await waitForElement(page, "UpgradesDialog", 5);
  check(dialog !== null, where("a tap on UPGRADES opens the upgrades"));
  await shot("panel-upgrades");
  if (!dialog) return;
  await checkSizes(page, where("upgrades"));
  const close = await waitForElement(page, "CloseUpgradesButton", 2);
  if (close) await tapElement(page, close);
  check(await waitWhileShown(page, "UpgradesDialog", 5), where("the upgrades close"));
}

// Taps the empty lots in view, as the game reports them, the nearest the middle of the screen
// first, until one opens the build panel (an interface element may stand over a lot). The build
// panel's close button, or null.
async function openBuildPanel(page, phone) {
  const lots = (await page.evaluate(() => Module.ccall("murkfield_empty_lots", "string")))
    .split("\n").filter(Boolean).map((line) => line.split(" ").map(Number))
    .sort((a, b) => Math.hypot(a[0] - phone.width / 2, a[1] - phone.height / 2) -
                    Math.hypot(b[0] - phone.width / 2, b[1] - phone.height / 2));
  check(lots.length > 0, `${phone.name}, the city shows an empty lot`);
  for (const [x, y] of lots.slice(0, 6)) {
    await page.touchscreen.tap(x, y);
    const build = await waitForElement(page, "CloseBuildButton", 1);
    if (build) return build;
    const building = (await shownUi(page)).find((e) => e.name === "CloseBuildingButton");
    if (building) {
      await tapElement(page, building);
      await waitWhileShown(page, building.name, 2);
    }
    await page.waitForTimeout(400);  // a tap just after a close lands on nothing
  }
  return null;
}

// A panel that a tap opens: it opens, is readable and hittable with the rest of the screen, is
// photographed, and closes to a tap on its close button.
async function checkPanelOpensAndCloses(page, phone, shot, what, closeName, open) {
  const where = (text) => `${phone.name}, ${text}`;
  const close = await open();
  check(close !== null, where(`the ${what} opens`));
  if (!close) return;
  await page.waitForTimeout(500);
  await shot(what.replace(/ /g, "-"));
  await checkSizes(page, where(what));
  await tapElement(page, (await waitForElement(page, closeName, 2)) || close);
  check(await waitWhileShown(page, closeName, 5), where(`the ${what} closes`));
  await page.waitForTimeout(400);
}

// The panels a player opens from the city besides a building's: the build panel on an empty lot
// and the power-up panel.
async function checkOfferPanels(page, phone, shot) {
  await checkPanelOpensAndCloses(page, phone, shot, "build panel", "CloseBuildButton",
                                 () => openBuildPanel(page, phone));
  await checkPanelOpensAndCloses(page, phone, shot, "power-up panel", "ClosePowerupsButton", async () => {
    const button = await waitForElement(page, "PowerupsButton", 2);
    if (!button) return null;
    await tapElement(page, button);
    return waitForElement(page, "ClosePowerupsButton", 5);
  });
}

// One phone: from the first start (or the saved progress of the phone before) to QUIT.
async function playOnPhone(browser, url, phone, storageState) {
  const where = (what) => `${phone.name}, ${what}`;
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: 3, isMobile: true,
    hasTouch: true, storageState,
  });
  await context.addInitScript(watchThePage);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const consoleErrors = [];
  const missingGlyphs = [];
  page.on("console", (message) => {
    const text = message.text();
    if (message.type() === "error" || /GL_INVALID|WebGL: INVALID|GL ERROR|Ignored attempt to cancel/i.test(text))
      consoleErrors.push(text);
    if (/no font has/.test(text)) missingGlyphs.push(text);
  });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  const shot = (name) => page.screenshot({ path: join(shotFolder, `${phone.name}-${name}.png`) });

  await page.goto(url);
  if (!storageState) {
    // The first start asks whether the game may keep play statistics; the player says no. That
    // first tap also takes the page full screen.
    const consent = await waitForElement(page, "ConsentDenyButton", 90);
    check(consent !== null, where("the first start asks about play statistics"));
    if (consent) await tapElement(page, consent);
  }
  const play = await waitForElement(page, "PlayButton", 90);
  check(play !== null, where("the menu shows its Play button"));
  if (!play) return { context, page };
  const bar = await page.evaluate(() => ({
    fill: document.getElementById("fill").style.width,
    hidden: getComputedStyle(document.getElementById("loading")).display === "none" }));
  check(bar.fill === "100%" && bar.hidden, where(`the progress bar filled up and gave way to the game (${bar.fill})`));
  if (storageState) await page.touchscreen.tap(phone.width / 2, phone.height / 2);  // the first tap
  await page.waitForTimeout(1000);
  check(await isFullscreen(page), where("the first tap takes the page full screen"));
  await shot("menu");
  // A sideways drag over the lower half of the map moves it: low on a phone held sideways, about
  // the middle of an upright one, whose buttons take the bottom third.
  const dragY = phone.height * (phone.width > phone.height ? 0.7 : 0.5);
  const sideways = () => drag(cdp, [phone.width * 0.8, dragY], [phone.width * 0.2, dragY]);
  await checkScreen(page, where("menu, full screen"), sideways);

  // A drag that starts on Play and ends far away clicks nothing.
  const playNow = await waitForElement(page, "PlayButton", 5);
  const centre = [playNow.x + playNow.width / 2, playNow.y + playNow.height / 2];
  await drag(cdp, centre, [centre[0] + (phone.width > phone.height ? 200 : 0), centre[1] - 200]);
  await page.waitForTimeout(1000);
  check(!(await shownUi(page)).some((e) => e.name === "LoadingUzsklanda"),
        where("a drag from Play that ends far from it starts nothing (full screen)"));

  await tapElement(page, playNow);
  // The first city start measures the graphics behind the loading screen, then starts the level.
  // (a calibrated game may pass the loading screen before it is looked for).
  const loading = await waitForElement(page, "LoadingUzsklanda", storageState ? 3 : 20);
  const loaded = storageState || (loading !== null && (await waitWhileShown(page, "LoadingUzsklanda", 240)));
  const hud = await waitForElement(page, "GoldText", 30);
  check(loaded && hud !== null, where("a tap on Play starts a level"));
  const skip = await waitForElement(page, "SkipTutorialButton", 10);
  if (skip) await tapElement(page, skip);
  await page.waitForTimeout(1500);
  await shot("city");
  await checkScreen(page, where("city, full screen"), undefined);

  // Out of full screen, as a player who swipes the browser's bar back: touch works the same.
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForTimeout(1000);
  check(!(await isFullscreen(page)), where("the page leaves full screen"));
  // A player taps where the buildings stand: around the middle of the screen.
  let panel = null;
  const [mx, my] = [phone.width / 2, phone.height / 2];
  for (const [dx, dy] of [[0, 0], [40, 0], [-40, 0], [0, 40], [0, -40], [80, 30], [-80, 30], [0, 80], [0, -80]]) {
    await page.touchscreen.tap(mx + dx, my + dy);
    panel = await waitForElement(page, "CloseBuildingButton", 2);
    if (panel) break;
  }
  check(panel !== null, where("a tap on a building opens its panel (not full screen)"));
  await shot("panel");
  if (panel) await checkBuildingPanel(page, phone, shot);
  const closeBuilding = (await shownUi(page)).find((e) => e.name === "CloseBuildingButton");
  if (closeBuilding) {
    await tapElement(page, closeBuilding);
    await waitWhileShown(page, closeBuilding.name, 2);
    await page.waitForTimeout(400);
  }
  await checkOfferPanels(page, phone, shot);
  check(missingGlyphs.length === 0, where(`every character has a glyph${missingGlyphs.length ? ": " + [...new Set(missingGlyphs)].slice(0, 5).join(" | ") : ""}`));
  check(consoleErrors.length === 0, where(`the console has no errors${consoleErrors.length ? ": " + [...new Set(consoleErrors)].slice(0, 5).join(" | ") : ""}`));
  return { context, page };
}

// Reloads keep the progress and the levels' stars, with the network and without; QUIT shows the
// closing page.
async function reloadOfflineAndQuit(context, page, phone) {
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("murkfield.preferences") || "{}"));
  check(stored.vir_QualityTested && stored.vir_QualityTested[1] === 1, "the calibration's result is saved");
  // The levels' results live in a storage entry of their own and are read back at the next start;
  // what is not a result (a level outside the campaign, stars outside 1..3) is left out.
  await page.evaluate(() =>
    localStorage.setItem("murkfield.levelResults", JSON.stringify({ 0: 1, 2: 3, 5: 7, 140: 2, x: 2 })));
  await page.reload();
  const again = await waitForElement(page, "PlayButton", 90);
  const total = (await shownUi(page)).find((e) => e.name === "StarTotalText");
  check(total && total.label === "4/300", `the menu counts the kept stars (${total && total.label})`);
  const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("murkfield.preferences") || "{}"));
  check(again !== null && JSON.stringify(kept.vir_QualityTested) === JSON.stringify(stored.vir_QualityTested),
        "reloading the page keeps the progress");
  const gold = (await shownUi(page)).find((e) => e.name === "GoldValue");
  const savedGold = kept.vir_goldActual ? Math.trunc(Number(kept.vir_goldActual[1])) : NaN;
  check(gold && Number(gold.label) === savedGold, `the menu shows the saved gold (${gold && gold.label})`);

  check(await page.evaluate(async () => (await navigator.serviceWorker.ready).active !== null),
        "the service worker is running");
  await context.setOffline(true);
  await page.reload();
  const offline = await waitForElement(page, "PlayButton", 90);
  check(offline !== null, "with no network a reload still starts the game");
  if (offline) {
    await tapElement(page, offline);
    const hud = await waitForElement(page, "GoldText", 60);
    check(hud !== null, "with no network Play starts a level");
    if (hud) await checkPicture(page, "offline city");
    await page.screenshot({ path: join(shotFolder, `${phone.name}-offline-city.png`) });
  }
  await context.setOffline(false);

  await page.reload();
  const quit = await waitForElement(page, "QuitButton", 90);
  check(quit !== null, "the menu offers QUIT");
  if (!quit) return;
  await tapElement(page, quit);
  const yes = await waitForElement(page, "QuitYesButton", 5);
  if (yes) await tapElement(page, yes);
  await page.waitForTimeout(1500);
  const ended = await page.evaluate(() => {
    const box = document.getElementById("again").getBoundingClientRect();
    return { shown: getComputedStyle(document.getElementById("ended")).display !== "none",
             title: document.getElementById("ended-title").textContent, box: { x: box.x, y: box.y, width: box.width, height: box.height } };
  });
  await page.screenshot({ path: join(shotFolder, `${phone.name}-ended.png`) });
  check(ended.shown && ended.title !== "", `QUIT shows the closing page (${ended.title})`);
  if (!ended.shown) return;
  await page.touchscreen.tap(ended.box.x + ended.box.width / 2, ended.box.y + ended.box.height / 2);
  check((await waitForElement(page, "PlayButton", 90)) !== null, "its button starts the game again");
}

// What a new build changes for the service worker: its files' hash (so a new worker with a cache of
// its own) and the page. The edited files' compressed copies go, so the server sends the edits.
function publishUpdate(folder, mark) {
  const edit = (file, change) => {
    writeFileSync(join(folder, file), change(readFileSync(join(folder, file), "utf8")));
    for (const suffix of [".gz", ".br"]) rmSync(join(folder, file + suffix), { force: true });
  };
  edit("service-worker.js", (text) => text.replace(/const CACHE = "murkfield-([^"]*)"/, 'const CACHE = "murkfield-$1-next"'));
  edit("index.html", (text) => text.replace("</body>", `<!-- ${mark} -->\n</body>`));
}

// The service worker's caches and whether a worker is active, once the page has one.
function workerState(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const state = (worker) => (worker ? worker.state : "none");
    return { active: registration.active !== null, caches: await caches.keys(),
             workers: `installing ${state(registration.installing)}, waiting ${state(registration.waiting)}` };
  });
}

async function pageHasMark(page, mark) {
  return page.evaluate((text) => document.documentElement.innerHTML.includes(text), mark);
}

// A player who has the game installed comes back after a new build went up: this start still plays
// the kept build and fetches the new one meanwhile, the next start plays the new one, and so does a
// start without a network; the old build's cache is gone.
async function checkUpdateReachesThePlayer(browser) {
  const folder = mkdtempSync(join(tmpdir(), "murkfield-update-"));
  cpSync(webFolder, folder, { recursive: true });
  const served = await serve(folder);
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
                                             isMobile: true, hasTouch: true });
  try {
    const page = await context.newPage();
    await page.goto(served.url);
    const starts = async (what) => check((await waitForElement(page, "ConsentDenyButton", 90)) !== null, what);
    await starts("update: the first visit starts the game");
    const before = await workerState(page);
    check(before.active && before.caches.length === 1, `update: the first visit keeps one copy (${before.caches})`);
    const mark = `update ${Date.now()}`;
    publishUpdate(folder, mark);
    await page.reload();
    await starts("update: the start after a new build went up plays (the kept build)");
    let after = before;
    // A loaded machine may take a while to fetch the new build's 4 MB behind the running game.
    for (let waited = 0; waited < 240 && !(after.caches.length === 1 && after.caches[0].endsWith("-next")); ++waited) {
      await page.waitForTimeout(500);
      after = await workerState(page);
    }
    check(after.active && after.caches.length === 1 && after.caches[0] === `${before.caches[0]}-next`,
          `update: the new build's worker takes over and drops the old copy (${after.caches}; ${after.workers})`);
    await page.reload();
    await starts("update: the next start plays");
    check(await pageHasMark(page, mark), "update: the next start plays the new build");
    await context.setOffline(true);
    await page.reload();
    await starts("update: with no network the new build still starts");
    check(await pageHasMark(page, mark), "update: with no network the kept copy is the new build");
  } finally {
    await context.close();
    served.server.kill();
    rmSync(folder, { recursive: true, force: true });
  }
}

async function main() {
  const served = await serve();
  server = served.server;
  const url = served.url;
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const browser = await chromium.launch({
    executablePath,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
  });
  const phones = [{ name: "upright", width: 390, height: 844 }, { name: "landscape", width: 844, height: 390 }];
  // The first phone starts from nothing (consent, calibration); the second from its progress.
  const first = await playOnPhone(browser, url, phones[0], undefined);
  const state = await first.context.storageState({ indexedDB: true });
  await first.context.close();
  const second = await playOnPhone(browser, url, phones[1], state);
  await reloadOfflineAndQuit(second.context, second.page, phones[1]);
  await second.context.close();
  await checkUpdateReachesThePlayer(browser);
  await browser.close();
  server.kill();
  console.log(`web page: ${failures.length === 0 ? "passed" : failures.length + " failed"}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

let server = null;
main().catch((error) => {
  console.error(error);
  if (server) server.kill();
  process.exit(1);
});
