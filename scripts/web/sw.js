// Keeps the game's files in the browser, so that a page seen once starts
// again with no network, and puts a new build in place cleanly: each build
// has a cache of its own, filled whole before the build is offered, and the
// page decides when it takes over (page.js says an update is ready).
"use strict";
// Both filled in by scripts/web.sh: a digest of the build's files and their names.
const kVersion = "dev";
const kFiles = ["./", "index.html", "page.js", "riftshot.js", "riftshot.wasm", "riftshot.data"];
const kPrefix = "riftshot-";
const kCache = kPrefix + kVersion;

self.addEventListener("install", function (event) {
  // "no-cache" asks the server whether each file changed: an unchanged one
  // comes from the browser's own cache, so a first visit downloads nothing twice.
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles.map(function (f) { return new Request(f, { cache: "no-cache" }); }));
  }));
});

self.addEventListener("activate", function (event) {
  // Older builds' caches go once this one is in charge.
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith(kPrefix) && n !== kCache; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("message", function (event) {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The build's files from its cache (a page's options in the address do
  // not make another page); anything else from the network.
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) { return hit || fetch(request); });
  }));
});
