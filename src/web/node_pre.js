// Node 18 and later have fetch, which the emitted loader would use to fetch its .wasm by a path;
// the program for node reads it from disk instead.
var fetch = undefined;
