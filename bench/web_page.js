// The browser build as a phone meets it, measured in one run:
//   - the download: the wasm, js and data files raw, gzip and brotli;
//   - the first frame over a 4 Mbit/s link with 20 ms latency (DevTools
//     network throttling), first visit, compressed as served;
//   - the game's own time per frame (performance.now around each of the
//     page's frames) in a busy fight, the bot playing, at full CPU and with
//     the CPU throttled 4x as a stand-in for a mid-range phone: median, p95;
//   - the page's memory (JS heap and the game's WebAssembly memory) after
//     five minutes of play.
//
//   node bench/web_page.js DIR [--only sizes,load,frames,memory] [--seconds S] [--minutes M] [--boss]
//
// DIR is the build (build-web/); bench/web_page.sh builds and runs it.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const web = require("../tests/web/browser.js");

const argv = process.argv.slice(2);
const dir = argv[0];
const opt = (name, fallback) => {
  const i = argv.indexOf("--" + name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const only = new Set(opt("only", "sizes,load,frames,memory").split(","));
const measuredSeconds = Number(opt("seconds", "30"));
const memoryMinutes = Number(opt("minutes", "5"));
// The bot plays from the play scene on; later runs follow on their own.
// With --boss its ship cannot be hurt and frames are counted from the first
// boss fight on (the boss, its escorts and their fire: the busiest stretch
// of the early game).
const boss = argv.includes("--boss");
const kFight = "?arg=--autoplay&arg=--seed%207&arg=--runs%201000&arg=--scene%20endlessGame" +
               (boss ? "&arg=--bot-cannot-be-hurt" : "");
// Seconds of play before frames are counted: the waves have come in by then
// (the first boss has come by 110 s).
const kWarmupSeconds = boss ? 110 : 25;

const kib = (n) => (n / 1024).toFixed(0) + " KiB";
const mb = (n) => (n / 1e6).toFixed(2) + " MB";

function sizes() {
  let raw = 0, gz = 0, br = 0;
  for (const f of ["riftshot.js", "riftshot.wasm", "riftshot.data"]) {
    const bytes = fs.readFileSync(path.join(dir, f));
    raw += bytes.length;
    gz += fs.existsSync(path.join(dir, f + ".gz")) ? fs.statSync(path.join(dir, f + ".gz")).size : zlib.gzipSync(bytes).length;
    br += fs.existsSync(path.join(dir, f + ".br")) ? fs.statSync(path.join(dir, f + ".br")).size : NaN;
  }
  console.log(`download: ${mb(raw)} raw, ${mb(gz)} gzip, ${mb(br)} brotli (wasm, js and data)`);
}

async function firstFrame(url, compressed) {
  const browser = await web.launch();
  try {
    const page = await web.phonePage(browser, web.kPortrait, [], 3);
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", {
      offline: false, latency: 20, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8,
    });
    // Raw: the browser asks for no encoding, as from a server without the copies.
    if (!compressed) await cdp.send("Network.setExtraHTTPHeaders", { headers: { "Accept-Encoding": "identity" } });
    let bytes = 0;
    cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
    await web.openGame(page, url + "?nosw", 120000);
    const ms = await page.evaluate(() => Module.firstFrameMs);
    console.log(`first frame at 4 Mbit/s, 20 ms: ${(ms / 1000).toFixed(2)} s ${compressed ? "compressed" : "raw"} ` +
                `(${mb(bytes)} over the wire)`);
  } finally {
    await browser.close();
  }
}

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

// Times every frame the page runs from now on.
async function timeFrames(page) {
  await page.evaluate(() => {
    window.frameTimes = [];
    let start = 0;
    Module.preMainLoop = () => { start = performance.now(); };
    Module.postMainLoop = () => { window.frameTimes.push(performance.now() - start); };
  });
}

async function frames(url, rate) {
  const browser = await web.launch();
  try {
    const page = await web.phonePage(browser, web.kPortrait, [], 3);
    const cdp = await page.createCDPSession();
    await web.openGame(page, url + kFight);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await web.sleep(kWarmupSeconds * 1000);
    await timeFrames(page);
    await web.sleep(measuredSeconds * 1000);
    const t = (await page.evaluate(() => window.frameTimes)).sort((a, b) => a - b);
    const fps = t.length / measuredSeconds;
    console.log(`frame time at ${rate}x CPU: median ${quantile(t, 0.5).toFixed(2)} ms, p95 ${quantile(t, 0.95).toFixed(2)} ms, ` +
                `p99 ${quantile(t, 0.99).toFixed(2)} ms over ${t.length} frames (${fps.toFixed(0)} fps in headless software GL)`);
  } finally {
    await browser.close();
  }
}

async function memory(url) {
  const browser = await web.launch();
  try {
    const page = await web.phonePage(browser, web.kPortrait, [], 3);
    await web.openGame(page, url + kFight);
    const read = async () => {
      const m = await page.metrics();
      const wasm = await page.evaluate(() => (Module.HEAP8 ? Module.HEAP8.length : 0));
      return { heap: m.JSHeapUsedSize, wasm };
    };
    const start = await read();
    await web.sleep(memoryMinutes * 60 * 1000);
    const end = await read();
    console.log(`memory after ${memoryMinutes} min: JS heap ${mb(end.heap)} (at start ${mb(start.heap)}), ` +
                `WebAssembly memory ${mb(end.wasm)} (at start ${mb(start.wasm)})`);
  } finally {
    await browser.close();
  }
}

async function main() {
  const server = await web.serve(dir);
  try {
    if (only.has("sizes")) sizes();
    if (only.has("load")) {
      await firstFrame(server.url, false);
      await firstFrame(server.url, true);
    }
    if (only.has("frames")) for (const rate of [1, 4]) await frames(server.url, rate);
    if (only.has("memory")) await memory(server.url);
  } finally {
    await server.stop();
  }
}

main().catch((e) => {
  console.error("web bench: " + e.message);
  process.exit(1);
});
