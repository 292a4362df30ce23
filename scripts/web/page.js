// The page around the game: it downloads the game's files with a loading
// bar, keeps the records in the browser, pauses and saves when the page is
// hidden or closed, asks for full screen from inside the player's gesture,
// and offers a new build once the service worker has it.
//
// The game calls in through library.js (window.riftshotPage below); the page
// calls the game through the functions it exports (Module._riftshot_page_*).
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  // Written into index.html by scripts/web.sh: the build's version and the
  // size of each file the loading bar counts.
  const build = window.riftshotBuild || { version: "dev", files: {} };
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.getElementById("bar-fill");
  const status = document.getElementById("status");

  // ---- The game's command line --------------------------------------------
  // Where the records live; mounted on IndexedDB so they outlast the page.
  const kDataDir = "/riftshot-data";
  // Touch controls unless the page is asked for the keyboard-and-mouse ones
  // (?desktop); ?verbose shows the log's information lines in the console;
  // ?arg=... adds options.
  const args = ["--data-dir", kDataDir, "--assets", "/assets", "--font", "/fonts/riftshot.ttf",
                params.has("desktop") ? "--desktop" : "--touch"];
  if (params.has("verbose")) args.push("--verbose");
  for (const extra of params.getAll("arg")) args.push(...extra.split(" ").filter(Boolean));

  // ---- Loading: every file counted, then "starting" -----------------------
  const kFiles = ["riftshot.js", "riftshot.wasm", "riftshot.data"];
  const received = {};
  // Each step the bar showed, for the tests: [fraction, text].
  const loadSteps = [];
  function show(fraction, text) {
    bar.style.width = (fraction * 100).toFixed(1) + "%";
    status.textContent = text;
    const last = loadSteps[loadSteps.length - 1];
    if (!last || last[0] !== fraction || last[1] !== text) loadSteps.push([fraction, text]);
  }
  function progress() {
    let got = 0, total = 0;
    for (const name of kFiles) {
      // Before the build wrote the sizes in, a file counts once it is whole.
      const size = build.files[name] || 0;
      got += Math.min(received[name] || 0, size);
      total += size;
    }
    const fraction = total > 0 ? got / total : 0;
    show(fraction, "Downloading… " + Math.floor(fraction * 100) + " %");
  }
  // The file's response, its body counted as it arrives (after decoding, so
  // it adds up to the sizes the build wrote, compressed or not).
  function counted(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ": HTTP " + response.status);
      const whole = function () {
        received[name] = build.files[name] || received[name] || 0;
        progress();
      };
      if (!response.body || !window.ReadableStream) {
        whole();
        return response;
      }
      const reader = response.body.getReader();
      const body = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) {
              whole();
              controller.close();
              return;
            }
            received[name] = (received[name] || 0) + chunk.value.byteLength;
            progress();
            controller.enqueue(chunk.value);
          });
        },
      });
      return new Response(body, { headers: response.headers });
    });
  }
  function compile(response) {
    // Compiled while it downloads where the browser can (it needs the
    // server to name the type, as not every static server does).
    const typed = (response.headers.get("Content-Type") || "").startsWith("application/wasm");
    if (WebAssembly.compileStreaming && typed) return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  }

  // ---- Records ------------------------------------------------------------
  // Writes the data folder to IndexedDB; a call during a write queues one
  // more, and `whenSaved` waits for every write asked for so far.
  let syncing = false, again = false, waiting = [];
  const page = {
    saved: 0,
    loadSteps: loadSteps,
    keepSaves: function () {
      if (!Module.FS || !Module.mounted) return;
      if (syncing) {
        again = true;
        return;
      }
      syncing = true;
      Module.FS.syncfs(false, function (err) {
        syncing = false;
        if (err) console.warn("riftshot: saving to the browser failed: " + err);
        else page.saved++;
        if (again) {
          again = false;
          page.keepSaves();
          return;
        }
        const done = waiting;
        waiting = [];
        for (const f of done) f();
      });
    },
    whenSaved: function (then) {
      if (syncing) waiting.push(then);
      else then();
    },
  };
  window.riftshotPage = page;

  // ---- Safe area ----------------------------------------------------------
  // The notch and rounded corners in CSS pixels; the game reads them every
  // frame (the SDL back-end's display information).
  window.riftshotSafeArea = { top: 0, right: 0, bottom: 0, left: 0 };
  function measureSafeArea() {
    const s = getComputedStyle(document.getElementById("safe-area"));
    window.riftshotSafeArea = { top: parseFloat(s.paddingTop) || 0, right: parseFloat(s.paddingRight) || 0,
                                bottom: parseFloat(s.paddingBottom) || 0, left: parseFloat(s.paddingLeft) || 0 };
  }
  measureSafeArea();
  window.addEventListener("resize", measureSafeArea);
  window.addEventListener("orientationchange", measureSafeArea);

  // ---- Leaving ------------------------------------------------------------
  // A hidden page gets no more frames and may be closed without another
  // word: the game pauses and writes its records inside this event, and
  // the write to IndexedDB starts before it returns.
  function leave() {
    if (Module._riftshot_page_hidden) Module._riftshot_page_hidden();
    else page.keepSaves();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") leave();
    else if (page.registration) page.registration.update().catch(function () {});
  });
  window.addEventListener("pagehide", leave);

  // ---- Gestures: sound, and full screen from inside them -------------------
  // Browsers start sound only after a gesture: resume SDL's audio on the
  // first touch, click or key.
  function startAudio() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  for (const type of ["touchend", "pointerup", "keydown"])
    document.addEventListener(type, startAudio, { capture: true });

  let lastGesture = -1e9;
  // The end of a touch, a click or a key that presses a button: SDL has
  // queued it (its listeners were added first), and the frame that handles
  // it runs now, inside the event, where the browser lets a button of the
  // game ask for full screen.
  function gesture(event) {
    if (event.type === "keydown" && event.key !== "Enter" && event.key !== " ") return;
    if (event.type !== "keydown" && event.target !== canvas) return;
    lastGesture = performance.now();
    if (Module._riftshot_page_gesture) Module._riftshot_page_gesture();
  }
  function listenToGestures() {
    for (const type of ["touchend", "mouseup", "keydown"]) window.addEventListener(type, gesture);
  }
  // Whether the browser would take a request for full screen now.
  function mayAskFullscreen() {
    if (navigator.userActivation) return navigator.userActivation.isActive;
    return performance.now() - lastGesture < 1000;
  }

  // The whole page goes full screen, never the canvas alone: the canvas keeps
  // filling the page through the style sheet, so it follows the screen in
  // full screen and out of it, and turns with it.
  // The game asks both every frame: they are kept here, not read from the
  // document each time.
  const root = document.documentElement;
  const fullscreenOffered = !!(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  let fullscreenNow = false;
  let fullscreenAsked = null;  // the request on its way: true to enter, false to leave
  function fullscreenChanged() { fullscreenNow = !!(document.fullscreenElement || document.webkitFullscreenElement); }
  document.addEventListener("fullscreenchange", fullscreenChanged);
  document.addEventListener("webkitfullscreenchange", fullscreenChanged);
  page.fullscreenEnabled = function () { return fullscreenOffered; };
  page.isFullscreen = function () { return fullscreenNow; };
  page.requestFullscreen = function (on) {
    if (page.isFullscreen() === on || fullscreenAsked === on) return true;
    if (on && !mayAskFullscreen()) return false;
    let asked;
    try {
      if (on) asked = root.requestFullscreen ? root.requestFullscreen({ navigationUI: "hide" }) : root.webkitRequestFullscreen();
      else asked = document.exitFullscreen ? document.exitFullscreen() : document.webkitExitFullscreen();
    } catch (e) {
      return false;
    }
    fullscreenAsked = on;
    Promise.resolve(asked).catch(function () {}).then(function () { fullscreenAsked = null; });
    return true;
  };

  // ---- Start and end ------------------------------------------------------
  page.started = function () {
    loading.hidden = true;
    listenToGestures();
  };
  page.ended = function (quit) {
    // A page cannot close itself: quitting starts the game again at its home
    // screen, once the records are written.
    if (quit) {
      show(1, "Returning to the home screen…");
      loading.hidden = false;
      page.whenSaved(function () { location.reload(); });
      return;
    }
    canvas.hidden = true;
    bar.parentNode.hidden = true;
    loading.hidden = false;
    status.textContent = "The game has ended. Reload the page to play again.";
  };
  function failed(what) {
    bar.parentNode.hidden = true;
    loading.hidden = false;
    status.textContent = "The game could not start: " + what;
  }

  // ---- Install: a service worker keeps the files for offline starts --------
  const notice = document.getElementById("update");
  function offerUpdate(worker) {
    notice.hidden = false;
    document.getElementById("update-reload").onclick = function () {
      // The records first; then the new build takes over and the page reloads.
      leave();
      page.whenSaved(function () {
        navigator.serviceWorker.addEventListener("controllerchange", function () { location.reload(); });
        worker.postMessage("take over");
      });
    };
  }
  // A build that has all its files in its cache: the first one simply takes
  // charge; a later one waits for the player.
  function watch(worker) {
    if (!worker) return;
    const ready = function () {
      if (worker.state === "installed" && navigator.serviceWorker.controller) offerUpdate(worker);
    };
    worker.addEventListener("statechange", ready);
    ready();
  }
  if ("serviceWorker" in navigator && !params.has("nosw")) {
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      page.registration = registration;
      watch(registration.waiting || registration.installing);
      registration.addEventListener("updatefound", function () { watch(registration.installing); });
    }, function (err) { console.warn("riftshot: no offline start: " + err); });
  }

  // ---- The game -----------------------------------------------------------
  function line(text) { console.log(text); }
  const downloads = kFiles.map(counted);
  const wasm = downloads[1].then(compile);
  let data = null;
  var Module = {
    canvas: canvas,
    arguments: args,
    print: line,
    printErr: line,
    // The files are here already: nothing is fetched twice.
    locateFile: function (path) { return path; },
    getPreloadedPackage: function () { return data; },
    instantiateWasm: function (imports, receive) {
      wasm.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(function (e) { failed(String(e)); });
      return {};
    },
    preRun: [function () {
      const FS = Module.FS;
      FS.mkdir(kDataDir);
      FS.mount(FS.filesystems.IDBFS, {}, kDataDir);
      Module.addRunDependency("saved records");
      FS.syncfs(true, function (err) {
        if (err) console.warn("riftshot: the saved records could not be read: " + err);
        Module.mounted = true;
        Module.removeRunDependency("saved records");
      });
    }],
    onAbort: function (what) { failed(String(what)); },
  };
  window.Module = Module;

  show(0, "Downloading… 0 %");
  Promise.all([downloads[0].then(function (r) { return r.text(); }),
               downloads[2].then(function (r) { return r.arrayBuffer(); }), wasm])
    .then(function (got) {
      data = got[1];
      show(1, "Starting…");
      const script = document.createElement("script");
      script.src = URL.createObjectURL(new Blob([got[0]], { type: "text/javascript" }));
      document.body.appendChild(script);
    })
    .catch(function (e) { failed(e.message || String(e)); });
})();
