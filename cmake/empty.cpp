// Nothing: a source for a library whose folder has none yet.
