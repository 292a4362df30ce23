// What the browser tests and the browser benchmark share: the system's
// Chromium started headless for this closed network, the page served by
// scripts/web/serve.py, a phone-sized touch page, and touches sent through
// the DevTools protocol.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const chromium = process.env.RIFTSHOT_CHROMIUM || "/usr/bin/chromium";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Every browser profile, server and copied build cleans up after itself when
// the process ends: more exit listeners than Node's default warning limit.
process.setMaxListeners(32);

// A phone in portrait, CSS pixels.
const kPortrait = { width: 390, height: 844 };
const kLandscape = { width: 844, height: 390 };

// A fresh profile folder, removed when the process ends.
function profileDir() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "riftshot-chromium-"));
  process.on("exit", () => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
}

async function launch(profile, extra = []) {
  const args = [
    "--headless=new", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run", "--disable-quic", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    `--user-data-dir=${profile || profileDir()}`, ...extra,
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium, headless: true, args });
}

// scripts/web/serve.py on `dir` (port 0: a free one); resolves to
// { url, port, stop() } once it listens.
function serve(dir, port = 0) {
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn("python3", [path.join(root, "scripts/web/serve.py"), dir, "--port", String(port), "--quiet"],
                                      { stdio: ["ignore", "pipe", "inherit"] });
    let out = "";
    server.stdout.on("data", (d) => {
      out += d;
      const m = /at (http:\/\/[\d.]+:(\d+)\/)/.exec(out);
      if (m) resolve({ url: m[1], port: Number(m[2]), stop: () => new Promise((r) => { server.once("exit", r); server.kill(); }) });
    });
    server.on("exit", (code) => reject(new Error("the server ended (" + code + ")")));
    process.on("exit", () => server.kill());
  });
}

// A page on a touch phone of this size, its console lines kept in `lines`.
async function phonePage(browser, size, lines, dpr = 2) {
  const page = await browser.newPage();
  await page.setViewport({ ...size, deviceScaleFactor: dpr, isMobile: true, hasTouch: true });
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => lines.push("page error: " + e.message));
  return page;
}

// Loads the game and waits for its first frame (and the first screen's fade-in).
async function openGame(page, url, timeout = 30000) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs > 0, { timeout });
  await sleep(800);
  return page;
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

module.exports = { root, sleep, kPortrait, kLandscape, profileDir, launch, serve, phonePage, openGame, drag };
