// The floor for a headless start: a program that does nothing, linked with every library
// the game links, so the loader's share of a start is measured alone.
int main() { return 0; }
