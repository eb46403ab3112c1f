// The translation unit of a library that only builds a precompiled header for other targets.
