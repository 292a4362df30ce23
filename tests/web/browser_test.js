// Plays the browser build in headless Chromium on a phone-sized touch screen:
// the home screen shows, a tap on start begins a run, the stick moves the
// ship, the fire buttons fire, and the records outlast a browser restart.
//
//   node browser_test.js URL SHOT_DIR
//
// Prints one line per check and "web tests: N passed, M failed"; exits 1 on a failure.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [url, shotDir] = process.argv.slice(2);
const chromium = process.env.RIFTSHOT_CHROMIUM || "/usr/bin/chromium";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Where things are on a 390x844 phone in portrait (CSS pixels), from the
// screenshots this test saves.
const kPortrait = { width: 390, height: 844 };
const kAgree = [195, 498];
const kStart = [195, 370];
const kCloseGuide = [195, 661];
const kStick = [90, 740];
const kMainFire = [317, 748];

async function launch(profile) {
  const args = [
    "--headless=new", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.geteuid && process.geteuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium, headless: true, args });
}

// A page on a touch phone of this size, its printed lines kept in `lines`.
async function openGame(browser, size, lines) {
  const page = await browser.newPage();
  await page.setViewport({ ...size, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => lines.push("page error: " + e.message));
  await page.goto(url + "?arg=--verbose");
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, { timeout: 30000 });
  await sleep(800);  // the first screen's fade-in
  return page;
}

// Distinct colours in a screenshot, counted by the page itself.
async function colours(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString("base64"));
}

async function shoot(page, name) {
  const file = path.join(shotDir, name + ".png");
  await page.screenshot({ path: file });
  return fs.readFileSync(file);
}

function shipPlaces(lines) {
  const out = [];
  for (const l of lines) {
    const m = /ship at \((-?[\d.]+), (-?[\d.]+)\)/.exec(l);
    if (m) out.push([Number(m[1]), Number(m[2])]);
  }
  return out;
}

async function waitFor(test, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) if (test()) return true;
  return test();
}

// A thumb pressed on `from`, slid to `to` and held there for `holdMs`.
async function drag(page, from, to, holdMs) {
  const cdp = await page.createCDPSession();
  const touch = (type, [x, y]) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
  await touch("touchStart", from);
  for (let i = 1; i <= 8; ++i) {
    await touch("touchMove", [from[0] + ((to[0] - from[0]) * i) / 8, from[1] + ((to[1] - from[1]) * i) / 8]);
    await sleep(16);
  }
  await sleep(holdMs);
  await touch("touchEnd", to);
}

const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`web test: ${ok ? "passed" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "riftshot-chromium-"));
  const lines = [];
  let browser = await launch(profile);
  try {
    // Landscape first, in a profile of its own, so the portrait run below starts fresh.
    const wideProfile = fs.mkdtempSync(path.join(os.tmpdir(), "riftshot-chromium-"));
    const wide = await launch(wideProfile);
    const wideLines = [];
    const widePage = await openGame(wide, { width: 844, height: 390 }, wideLines);
    const wideShot = await shoot(widePage, "web_consent_844x390");
    check("the page shows the game in landscape", (await colours(widePage, wideShot)) > 40);
    await wide.close();
    fs.rmSync(wideProfile, { recursive: true, force: true });

    let page = await openGame(browser, kPortrait, lines);
    const first = await page.evaluate(() => Module.firstFrameMs);
    console.log(`web test: first frame ${Math.round(first)} ms after the page began loading`);
    await shoot(page, "web_consent_390x844");
    const quiet = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    await page.touchscreen.tap(...kAgree);
    await sleep(800);
    const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    // Headless Chromium may start it before any touch; a phone waits for the touch.
    check("the sound plays once the page is touched", sound === "running", `before: ${quiet}, after: ${sound}`);
    const home = await shoot(page, "web_home_390x844");
    const n = await colours(page, home);
    check("the page loads and shows the home screen", n > 40, `${n} colours`);

    await page.touchscreen.tap(...kStart);
    const started = await waitFor(() => shipPlaces(lines).length > 0, 5000);
    check("a tap on start begins a run", started);
    await sleep(500);
    await shoot(page, "web_guide_390x844");
    await page.touchscreen.tap(...kCloseGuide);
    await sleep(500);

    const before = shipPlaces(lines).length;
    await drag(page, kStick, [kStick[0] + 60, kStick[1] - 60], 1500);
    await sleep(600);
    const after = shipPlaces(lines).slice(before);
    const last = after[after.length - 1];
    check("a drag on the stick moves the ship", !!last && last[0] > 0.5 && last[1] > 0.5,
          last ? `ship at ${last.join(", ")}` : "no ship line");
    await shoot(page, "web_play_390x844");

    const firedBefore = lines.filter((l) => /\bclicked\b/.test(l)).length;
    await page.touchscreen.tap(...kMainFire);
    const fired = await waitFor(() => lines.filter((l) => /\bclicked\b/.test(l)).length > firedBefore, 3000);
    check("a tap on the main fire button fires", fired);
    await sleep(300);
    await shoot(page, "web_fire_390x844");

    // Turned to landscape mid-run: the canvas follows at the device's pixel density.
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await sleep(800);
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check("the canvas fills the turned screen at the pixel ratio", canvas[0] === 1688 && canvas[1] === 780,
          `${canvas.join("x")} pixels`);
    await shoot(page, "web_play_844x390");

    // Sent to the background: the records are written to the browser's storage.
    const writes = await page.evaluate(() => window.riftshotSaved);
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    let flushed = false;
    for (let i = 0; i < 30 && !flushed; ++i, await sleep(100))
      flushed = (await page.evaluate(() => window.riftshotSaved)) > writes;
    check("going to the background writes the records out", flushed);

    // The consent was saved at once; it must be there after a browser restart.
    const saved = await page.evaluate(() => window.riftshotSaved);
    await browser.close();
    browser = await launch(profile);
    const again = [];
    page = await openGame(browser, kPortrait, again);
    const record = await page.evaluate(() => {
      try {
        return Module.FS.readFile("/riftshot-data/PlayerData.json", { encoding: "utf8" });
      } catch (e) {
        return "";
      }
    });
    const kept = /"isAgreeYinSi"\s*:\s*true/.test(record);
    check("a save written in one page load is read in the next", kept, `${saved} writes to the browser's storage`);
    await shoot(page, "web_home_again_390x844");
  } catch (e) {
    check("the browser run", false, e.message);
  } finally {
    await browser.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const failed = results.filter((ok) => !ok).length;
  if (failed) {
    console.log("web test: the page printed:");
    for (const l of lines.filter((l) => !/范围内|GL Driver/.test(l)).slice(-40)) console.log("  " + l);
  }
  console.log(`web tests: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
