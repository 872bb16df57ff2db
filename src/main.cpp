// TODO(platform): open the window.
int main() { return 1; }
