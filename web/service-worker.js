// Keeps the page, the game and its data for play without a network. The build writes the files'
// own hash into the cache's name, so new files make a new worker: it fetches them while the
// running game goes on, takes over at once, and the next start plays them.
"use strict";
const CACHE = "murkfield-/*FILES_HASH*/";
const FILES = ["index.html", "murkfield.js", "murkfield.wasm", "murkfield.data",
               "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  // Asked of the server again (a cheap 304 for what the browser already has fresh), never taken
  // from the browser's cache unasked, which may still hold the files of before.
  const fresh = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("murkfield-") && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept files come from the cache; anything else (the page's options after "?" included) goes
// to the network, and the kept page answers a page request the network cannot.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const page = request.mode === "navigate";
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(page ? "index.html" : request, { ignoreSearch: page });
    if (kept) return kept;
    return fetch(request);
  }));
});
