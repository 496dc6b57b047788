// The page's service worker: after one visit the site opens with no network. Every file of the
// site is cached under the version's name; a new version (a new sw.js) caches anew and drops the
// old cache, so the next visit takes it.
const version = '@VERSION@';
const cacheName = `hakohige-${version}`;
const files = ['./', 'index.html', 'style.css', 'main.js', 'surface_svg.js', 'save.js', 'practice.js', 'hakohige.mjs',
  'hakohige-core.mjs', 'hakohige-core.wasm', 'データＣ.xlsx', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((c) => c.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('hakohige-') && k !== cacheName).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName).then((c) => c.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request))));
});
