// The page's side of sharing runs and of vibration. The game calls these
// (through EM_ASM) when it has something for the page to do:
//   riftshotDownload(path, type)  offers a file of the game's files as a
//                           download (type: its MIME type, a recording's by default);
//   riftshotPickRuns(inbox) opens the file picker for shared recordings;
//   riftshotVibrate(ms)     a vibration, where the browser has one.
// Files chosen in the picker or dropped on the page are written into the
// data folder's inbox, where the records screen's Import takes them in.
"use strict";
(function () {
  // The limit the game applies itself; larger files are not even copied.
  const kMaxBytes = 8 * 1024 * 1024;

  function status(text) {
    const note = document.getElementById("note");
    if (!note) return;
    note.textContent = text;
    note.hidden = false;
    setTimeout(function () { note.hidden = true; }, 4000);
  }

  window.riftshotDownload = function (path, type) {
    const data = Module.FS.readFile(path);
    const url = URL.createObjectURL(new Blob([data], { type: type || "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = path.split("/").pop();
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  };

  function intoInbox(files, inbox) {
    let waiting = files.length, taken = 0;
    if (!waiting) return;
    try { Module.FS.mkdir(inbox); } catch (e) { /* already there */ }
    for (const file of files) {
      if (!file.name.endsWith(".rpl") || file.size > kMaxBytes) {
        if (--waiting === 0) done();
        continue;
      }
      file.arrayBuffer().then(function (bytes) {
        Module.FS.writeFile(inbox + "/" + file.name.replace(/[^A-Za-z0-9._-]/g, "_"), new Uint8Array(bytes));
        taken++;
        if (--waiting === 0) done();
      });
    }
    function done() {
      if (window.riftshotPage) window.riftshotPage.keepSaves();
      status(taken ? taken + " recording(s) ready: press Import runs on the records screen"
                   : "Only .rpl recordings up to 8 MB can be imported");
    }
  }

  window.riftshotPickRuns = function (inbox) {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".rpl";
    input.multiple = true;
    input.onchange = function () { intoInbox(Array.from(input.files), inbox); };
    input.click();
  };

  window.riftshotVibrate = function (ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  };

  document.addEventListener("dragover", function (e) { e.preventDefault(); });
  document.addEventListener("drop", function (e) {
    e.preventDefault();
    if (e.dataTransfer) intoInbox(Array.from(e.dataTransfer.files), "/riftshot-data/inbox");
  });
})();
