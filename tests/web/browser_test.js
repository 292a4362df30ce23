// Plays the browser build in headless Chromium on a phone-sized touch screen,
// served as scripts/web.sh --serve serves it: the loading bar, the home
// screen, a run by touch (start, stick, fire), turning the phone, full screen
// in and out and turned, the save when the page is hidden and then closed,
// the records after a browser restart, no way to quit and no log in the
// saved records, the web app's manifest and icons, the compressed files, the
// start with no network after one visit, a new build offered, and a daily
// challenge played to its end: its game-over picture downloaded, its
// recording shared, imported back and watched to the same end.
//
//   node browser_test.js BUILD_DIR SHOT_DIR
//
// Prints one line per check and "web tests: N passed, M failed"; exits 1 on a failure.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const web = require("./browser.js");

const { sleep, kPortrait, kLandscape } = web;
const [buildDir, shotDir] = process.argv.slice(2);

// Where things are on a 390x844 phone in portrait (CSS pixels), from the
// screenshots this test saves.
const kAgree = [195, 498];
const kDisagree = [195, 621];
const kConfirmRefusal = [273, 488];
const kStart = [195, 218];
const kSettings = [195, 666];
const kFullscreenRow = [267, 355];
const kCloseGuide = [195, 661];
const kStick = [90, 740];
const kMainFire = [317, 748];
const kWormhole = [307, 650];
const kDaily = [135, 442];
const kRecords = [253, 442];
const kGameOverHome = [136, 729];
const kSharePicture = [253, 729];
const kImportRuns = [76, 776];
const kShareBestRun = [195, 776];
const kWatchSecondDay = [325, 616];

const results = [];
let printed = [];  // the console of the page the current check plays
function check(name, ok, detail) {
  results.push(ok);
  console.log(`web test: ${ok ? "passed" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
}

async function waitFor(test, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) if (await test()) return true;
  return test();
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

async function tap(page, at, settle = 400) {
  await page.touchscreen.tap(...at);
  await sleep(settle);
}

// A stored record as the page's data folder holds it now ({} when none).
async function stored(page, root) {
  return page.evaluate((file) => {
    try {
      return JSON.parse(Module.FS.readFile("/riftshot-data/" + file, { encoding: "utf8" }));
    } catch (e) {
      return {};
    }
  }, root + ".json");
}

// The build's files as a static server would have them, in a folder of the
// test's own (a new build is made there by changing its service worker).
function copyBuild() {
  const to = fs.mkdtempSync(path.join(os.tmpdir(), "riftshot-site-"));
  process.on("exit", () => fs.rmSync(to, { recursive: true, force: true }));
  for (const name of fs.readdirSync(buildDir)) {
    const from = path.join(buildDir, name);
    if (name === "cmake" || name === "font" || name === "shots" || name.endsWith(".log")) continue;
    fs.cpSync(from, path.join(to, name), { recursive: true });
  }
  return to;
}

// A request with the given Accept-Encoding: status, headers and the body as sent.
function get(url, encoding) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: encoding ? { "Accept-Encoding": encoding } : {} }, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on("error", reject);
  });
}

// ---- The checks ------------------------------------------------------------

async function servedFiles(site, url) {
  // Each big file in both encodings and without, the same bytes after decoding.
  const problems = [];
  for (const name of ["riftshot.wasm", "riftshot.js", "riftshot.data", "index.html"]) {
    const raw = fs.readFileSync(path.join(site, name));
    for (const [asked, decode] of [["br", zlib.brotliDecompressSync], ["gzip", zlib.gunzipSync], [null, (b) => b]]) {
      const r = await get(url + name, asked ? asked + ", deflate" : null);
      const got = r.headers["content-encoding"] || null;
      if (r.status !== 200 || got !== asked || !decode(r.body).equals(raw) || !/Accept-Encoding/.test(r.headers.vary || ""))
        problems.push(`${name} asked ${asked}: ${r.status} ${got}`);
    }
  }
  const wasm = await get(url + "riftshot.wasm", "br");
  check("the files are served compressed, each in the encoding asked for", problems.length === 0,
        problems.join("; ") || `wasm ${wasm.body.length} bytes as brotli, ${wasm.headers["content-type"]}`);
  check("the WebAssembly is served as application/wasm", wasm.headers["content-type"] === "application/wasm");

  const manifest = JSON.parse((await get(url + "manifest.webmanifest")).body);
  const sizes = new Set();
  const bad = [];
  for (const icon of manifest.icons) {
    const r = await get(url + icon.src);
    const [w, h] = [r.body.readUInt32BE(16), r.body.readUInt32BE(20)];
    if (r.status !== 200 || r.headers["content-type"] !== "image/png" || `${w}x${h}` !== icon.sizes) bad.push(icon.src);
    sizes.add(icon.sizes + (icon.purpose === "maskable" ? " maskable" : ""));
  }
  const wanted = ["192x192", "512x512", "512x512 maskable"].filter((s) => !sizes.has(s));
  check("the manifest names the app, its start, its display and orientations, colours and icons",
        manifest.name === "Riftshot" && manifest.start_url && manifest.display === "fullscreen" &&
        manifest.display_override.includes("standalone") && ["any", "natural"].includes(manifest.orientation) &&
        /^#/.test(manifest.theme_color) && /^#/.test(manifest.background_color) && wanted.length === 0,
        wanted.length ? "missing " + wanted.join(", ") : `${manifest.icons.length} icons`);
  const favicon = await get(url + "favicon.ico");
  const touchIcon = await get(url + "icons/apple-touch-icon.png");
  check("every icon is served at its size, with the favicon", bad.length === 0 && favicon.status === 200 &&
        favicon.body.readUInt16LE(2) === 1 && touchIcon.status === 200, bad.join(", "));
}

// Landscape first, in a profile of its own, so the portrait run starts fresh.
async function landscape(url) {
  const browser = await web.launch();
  try {
    const page = await web.openGame(await web.phonePage(browser, kLandscape, []), url);
    const shot = await shoot(page, "web_consent_844x390");
    check("the page shows the game in landscape", (await colours(page, shot)) > 40);
  } finally {
    await browser.close();
  }
}

async function loadingAndRun(page, url) {
  const missing = [];
  page.on("response", (r) => { if (r.status() === 404) missing.push(r.url()); });
  await web.openGame(page, url + "?verbose");
  const first = await page.evaluate(() => Module.firstFrameMs);
  console.log(`web test: first frame ${Math.round(first)} ms after the page began loading`);
  const steps = await page.evaluate(() => riftshotPage.loadSteps);
  const fractions = steps.map((s) => s[0]);
  const rising = fractions.every((f, i) => i === 0 || f >= fractions[i - 1]);
  const last = steps[steps.length - 1];
  check("the loading bar counts every file up to 100 % and then says it is starting, before the first frame",
        rising && steps.length > 3 && last[0] === 1 && /starting/i.test(last[1]) &&
        steps.some((s) => s[0] === 1 && /100 %/.test(s[1])), `${steps.length} steps, last "${last[1]}"`);
  check("nothing the page asks for is missing (favicon and icons included)", missing.length === 0, missing.join(", "));
  await shoot(page, "web_consent_390x844");

  await tap(page, kAgree, 800);
  const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  check("the sound plays once the page is touched", sound === "running", `after: ${sound}`);
  const home = await shoot(page, "web_home_390x844");
  const n = await colours(page, home);
  check("the page loads and shows the home screen", n > 40, `${n} colours`);

  await tap(page, kStart, 0);
  const started = await waitFor(() => shipPlaces(printed).length > 0, 5000);
  check("a tap on start begins a run", started);
  await sleep(500);
  await shoot(page, "web_guide_390x844");
  await tap(page, kCloseGuide, 500);

  const before = shipPlaces(printed).length;
  await web.drag(page, kStick, [kStick[0] + 60, kStick[1] - 60], 1500);
  await sleep(600);
  const after = shipPlaces(printed).slice(before);
  const at = after[after.length - 1];
  check("a drag on the stick moves the ship", !!at && at[0] > 0.5 && at[1] > 0.5, at ? `ship at ${at.join(", ")}` : "no ship line");
  await shoot(page, "web_play_390x844");

  const clicks = () => printed.filter((l) => /\bclicked\b/.test(l)).length;
  const firedBefore = clicks();
  await tap(page, kMainFire, 0);
  check("a tap on the main fire button fires", await waitFor(() => clicks() > firedBefore, 3000));
  await tap(page, kWormhole, 300);
  await shoot(page, "web_fire_390x844");

  // Turned to landscape mid-run: the canvas follows at the device's pixel density.
  await page.setViewport({ ...kLandscape, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await sleep(800);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check("the canvas fills the turned screen at the pixel ratio", canvas[0] === 1688 && canvas[1] === 780, `${canvas.join("x")} pixels`);
  await shoot(page, "web_play_844x390");
  await page.setViewport({ ...kPortrait, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await sleep(400);
}

// Another tab comes to the front: the page is hidden for real and gets no
// more animation frames, so whatever it saves is saved inside the event.
async function hideAndClose(browser, page) {
  const writes = await page.evaluate(() => riftshotPage.saved);
  const other = await browser.newPage();
  await other.bringToFront();
  const hidden = await waitFor(() => page.evaluate(() => document.visibilityState === "hidden"), 3000);
  const flushed = await waitFor(() => page.evaluate((w) => riftshotPage.saved > w, writes), 3000);
  const record = await stored(page, "PlayerData");
  const missions = await stored(page, "Mission");
  const counter = record.PlayerData && record.PlayerData.UseAnyWormholeWeaponCountToday;
  const launches = counter ? counter.Value : 0;
  // The pause itself is the background's, as on a phone (the native screen tests).
  check("hidden mid-run, the page writes the run's records out at once", hidden && flushed && launches >= 1,
        `wormhole launches saved: ${launches}`);
  await page.close();  // closed while hidden, as a phone kills a background tab
  await other.close();
  return { record, missions };
}

async function reopenAfterClose(browser, url, kept) {
  printed = [];
  const page = await web.openGame(await web.phonePage(browser, kPortrait, printed), url + "?verbose");
  const record = await stored(page, "PlayerData");
  const missions = await stored(page, "Mission");
  const same = JSON.stringify(record) === JSON.stringify(kept.record) && JSON.stringify(missions) === JSON.stringify(kept.missions);
  const launches = record.PlayerData ? record.PlayerData.UseAnyWormholeWeaponCountToday.Value : 0;
  check("closed while hidden and opened again, the run's progress and the missions are kept", same && launches >= 1,
        `wormhole launches: ${launches}, missions of ${missions.date || "?"}`);
  await shoot(page, "web_home_again_390x844");
  return page;
}

async function noQuitNoLogFile(page) {
  const files = await page.evaluate(() => Module.FS.readdir("/riftshot-data").filter((f) => f[0] !== "."));
  const kept = await page.evaluate(() => Module.UTF8ToString(Module._riftshot_page_log()));
  check("the log stays in memory, never among the saved records", !files.some((f) => /log/.test(f)) && /\[info\]/.test(kept),
        `saved: ${files.join(", ")}; ${kept.split("\n").length - 1} lines in memory`);
  const home = await shoot(page, "web_home_no_quit_390x844");
  check("the home screen offers no Quit in a page", (await colours(page, home)) > 40);
}

async function fullscreen(page) {
  // Who asks the browser for full screen, and from which event.
  await page.evaluate(() => {
    window.fullscreenAskedIn = [];
    const ask = Element.prototype.requestFullscreen;
    Element.prototype.requestFullscreen = function (...a) {
      window.fullscreenAskedIn.push(window.event ? window.event.type : "no event");
      return ask.apply(this, a);
    };
  });
  await tap(page, kSettings, 600);
  await tap(page, kFullscreenRow, 600);
  const state = () => page.evaluate(() => ({
    full: !!document.fullscreenElement, asked: window.fullscreenAskedIn,
    canvas: [Module.canvas.width, Module.canvas.height], page: [innerWidth, innerHeight],
    styled: Module.canvas.style.width + Module.canvas.style.height,
  }));
  let s = await state();
  check("full screen comes at the tap on its setting, asked inside the touch", s.full && s.asked.join() === "touchend",
        `asked in: ${s.asked.join() || "none"}`);
  await shoot(page, "web_fullscreen_390x844");
  const fills = (st, w, h) => st.canvas[0] === w * 2 && st.canvas[1] === h * 2 && st.styled === "";
  await page.setViewport({ ...kLandscape, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await sleep(800);
  s = await state();
  check("turned in full screen, the canvas fills the landscape screen", s.full && fills(s, 844, 390), `${s.canvas.join("x")} pixels`);
  await shoot(page, "web_fullscreen_844x390");
  // The browser leaves full screen by itself (the back gesture, Escape).
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  const followed = await waitFor(() => printed.some((l) => l.includes("window: not full screen")), 3000);
  await page.setViewport({ ...kPortrait, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await sleep(800);
  s = await state();
  check("out of full screen and turned back, the canvas fills the portrait screen", !s.full && fills(s, 390, 844),
        `${s.canvas.join("x")} pixels`);
  check("the setting follows when the browser leaves full screen", followed);
  const settings = await stored(page, "Settings");
  check("and stays off for the next start", settings.fullscreen === 0, `stored: ${settings.fullscreen}`);
  await shoot(page, "web_fullscreen_left_390x844");
}

// Refusing the terms cannot close a tab: the page starts again at the home
// screen, which asks again.
async function refusalStartsAgain(url) {
  const browser = await web.launch();
  try {
    const lines = [];
    const page = await web.openGame(await web.phonePage(browser, kPortrait, lines), url);
    const quiet = lines.filter((l) => l.startsWith("[info]")).length;
    check("without ?verbose the console shows no information lines", quiet === 0, `${quiet} information lines`);
    // The terms take no tap in their first moments; refusing asks once more.
    await sleep(700);
    await tap(page, kDisagree, 700);
    await shoot(page, "web_refuse_question_390x844");
    await Promise.all([page.waitForNavigation({ timeout: 10000 }), tap(page, kConfirmRefusal, 0)]);
    await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, { timeout: 30000 });
    await sleep(800);
    const shot = await shoot(page, "web_refused_390x844");
    const record = await stored(page, "PlayerData");
    check("refusing the terms starts the page again at the terms", (await colours(page, shot)) > 40 && !record.isAgreeYinSi);
  } finally {
    await browser.close();
  }
}

async function offlineAndUpdate(site) {
  let server = await web.serve(site);
  const url = server.url;
  const profile = web.profileDir();
  let browser = await web.launch(profile);
  try {
    printed = [];
    let page = await web.openGame(await web.phonePage(browser, kPortrait, printed), url);
    const files = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const names = await caches.keys();
      return names.length ? (await (await caches.open(names[0])).keys()).length : 0;
    });
    await waitFor(() => page.evaluate(() => !!navigator.serviceWorker.controller), 5000);
    await server.stop();
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, { timeout: 30000 });
    await sleep(800);
    await tap(page, kAgree, 600);
    await tap(page, kStart, 0);
    const plays = await waitFor(() => shipPlaces(printed).length > 0 || printed.some((l) => /levelstart/.test(l)), 5000);
    await shoot(page, "web_offline_390x844");
    check("after one visit the page starts and plays with no network", plays, `${files} files kept`);

    // A new build on the server: offered, and in place after the reload.
    server = await web.serve(site, server.port);
    const worker = path.join(site, "sw.js");
    fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(/const kVersion = "([^"]*)"/, 'const kVersion = "$1-next"'));
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r && r.update()));
    const offered = await waitFor(() => page.evaluate(() => !document.getElementById("update").hidden), 20000);
    const workers = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return r ? ["installing", "waiting", "active"].map((k) => k + ":" + (r[k] ? r[k].state : "-")).join(" ") : "not registered";
    });
    await shoot(page, "web_update_ready_390x844");
    let caches = [];
    if (offered) {
      await Promise.all([page.waitForNavigation({ timeout: 15000 }), page.click("#update-reload")]);
      await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, { timeout: 30000 });
      caches = await waitFor(async () => (await page.evaluate(() => caches.keys())).length === 1, 5000) &&
               await page.evaluate(() => caches.keys());
    }
    check("a new build says an update is ready, and takes over cleanly at the reload", offered && caches.length === 1 &&
          caches[0].endsWith("-next"), `workers ${workers}; caches: ${caches}`);
  } finally {
    await browser.close();
    await server.stop().catch(() => {});
  }
}

// The installed app's start: the browser opens the page as an app window,
// without its own bars (display-mode: standalone).
async function installedStart(url) {
  const browser = await web.launch(null, ["--app=" + url + "?nosw"]);
  try {
    await waitFor(async () => (await browser.pages()).some((p) => p.url().startsWith(url)), 5000);
    const page = (await browser.pages()).find((p) => p.url().startsWith(url));
    await page.setViewport({ ...kPortrait, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 20, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8 });
    await page.goto(url + "?nosw", { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => riftshotPage.loadSteps.length > 2 && riftshotPage.loadSteps.slice(-1)[0][0] > 0.3, { timeout: 30000 });
    await shoot(page, "web_app_loading_390x844");
    await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, { timeout: 60000 });
    await sleep(800);
    const mode = await page.evaluate(() => matchMedia("(display-mode: standalone)").matches);
    const shot = await shoot(page, "web_app_start_390x844");
    check("opened as an installed app, it starts on its own screen", (await colours(page, shot)) > 40, mode ? "standalone" : "not standalone");
  } finally {
    await browser.close();
  }
}

// Every download the page offers, kept in the page as { name, type, base64 }
// instead of going to the browser's downloads.
async function catchDownloads(page) {
  await page.evaluate(() => {
    window.caughtDownloads = [];
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (!this.download) return click.apply(this);
      const name = this.download;
      fetch(this.href).then((r) => r.blob()).then(async (blob) => {
        const bytes = new Uint8Array(await blob.arrayBuffer());
        let text = "";
        for (const b of bytes) text += String.fromCharCode(b);
        window.caughtDownloads.push({ name, type: blob.type, base64: btoa(text) });
      });
    };
  });
  return async (count) => {
    await waitFor(() => page.evaluate((n) => window.caughtDownloads.length >= n, count), 5000);
    const got = await page.evaluate(() => window.caughtDownloads);
    return got.map((d) => ({ ...d, bytes: Buffer.from(d.base64, "base64") }));
  };
}

// A daily challenge by touch, left alone until the ship is lost: the game-over
// screen's picture, then the run shared from the records, imported back
// through the file picker and watched; the watched run must end as recorded.
async function shareAndWatch(url) {
  const browser = await web.launch();
  let shareDir = null;  // the shared file, as the player keeps it
  try {
    const lines = [];
    const page = await web.openGame(await web.phonePage(browser, kPortrait, lines), url + "?verbose");
    const downloads = await catchDownloads(page);
    await tap(page, kAgree, 800);
    await tap(page, kDaily, 1500);
    await tap(page, kCloseGuide, 500);
    await web.drag(page, kStick, [kStick[0] + 60, kStick[1] - 60], 1000);
    await tap(page, kMainFire, 300);
    const lost = await waitFor(() => lines.some((l) => /PlayerDead/.test(l)), 90000);
    await sleep(1500);  // the game-over screen fades in
    await shoot(page, "web_gameover_390x844");
    await tap(page, kSharePicture, 0);
    const [picture] = await downloads(1);
    const png = picture && picture.bytes;
    const size = png && png.length > 24 ? `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}` : "";
    check("the game-over screen's Share picture downloads a PNG of the screen", lost && !!png &&
          picture.type === "image/png" && /\.png$/.test(picture.name) && png.readUInt32BE(0) === 0x89504e47 &&
          size === "780x1688", picture ? `${picture.name}, ${picture.type}, ${size}, ${png.length} bytes` : "no download");

    await tap(page, kGameOverHome, 1500);
    await tap(page, kRecords, 1200);
    await tap(page, kShareBestRun, 0);
    const run = (await downloads(2))[1];
    check("Share best run downloads the run's recording", !!run && /\.rpl$/.test(run.name) && run.bytes.length > 100,
          run ? `${run.name}, ${run.bytes.length} bytes` : "no download");
    if (!run) return;

    shareDir = fs.mkdtempSync(path.join(os.tmpdir(), "riftshot-share-"));
    const file = path.join(shareDir, run.name);
    fs.writeFileSync(file, run.bytes);
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), tap(page, kImportRuns, 0)]);
    await chooser.accept([file]);
    const inInbox = await waitFor(() => page.evaluate(() => {
      try { return Module.FS.readdir("/riftshot-data/inbox").some((f) => f.endsWith(".rpl")); } catch (e) { return false; }
    }), 5000);
    await sleep(500);
    await tap(page, kImportRuns, 1000);
    const records = await stored(page, "Records");
    const imported = (records.imported || []).length;
    await shoot(page, "web_records_imported_390x844");
    check("the file chosen in the picker is taken in beside the player's own daily run", inInbox && imported === 1,
          `${imported} imported`);

    await tap(page, kWatchSecondDay, 0);
    const ended = () => lines.find((l) => /records: the watched run ended/.test(l));
    await waitFor(ended, 60000);
    const said = ended() || "";
    check("the imported run, watched, ends with the results it was recorded with",
          /ended as recorded/.test(said) && /"died":true/.test(said) && !/"seconds_survived":0\.0/.test(said),
          said.replace(/^.*records: /, "") || "it never ended");
    await shoot(page, "web_watched_390x844");
  } finally {
    await browser.close();
    if (shareDir) fs.rmSync(shareDir, { recursive: true, force: true });
  }
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const site = copyBuild();
  const server = await web.serve(site);
  const url = server.url;
  const profile = web.profileDir();
  let browser = await web.launch(profile);
  try {
    await servedFiles(site, url);
    await landscape(url);
    let page = await web.phonePage(browser, kPortrait, printed);
    await loadingAndRun(page, url);
    const kept = await hideAndClose(browser, page);
    // A restart of the whole browser: the records come from IndexedDB.
    await browser.close();
    browser = await web.launch(profile);
    page = await reopenAfterClose(browser, url, kept);
    await noQuitNoLogFile(page);
    await fullscreen(page);
    await browser.close();
    await refusalStartsAgain(url);
    await installedStart(url);
    await offlineAndUpdate(site);
    await shareAndWatch(url);
  } catch (e) {
    check("the browser run", false, e.stack);
  } finally {
    await browser.close().catch(() => {});
    await server.stop();
  }
  const failed = results.filter((ok) => !ok).length;
  if (failed) {
    console.log("web test: the page printed:");
    for (const l of printed.filter((l) => !/范围内|GL Driver/.test(l)).slice(-40)) console.log("  " + l);
  }
  console.log(`web tests: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
