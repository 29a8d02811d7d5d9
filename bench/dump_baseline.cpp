// The start-up benchmark's baseline: a plain C++ program that reads a shape
// file and prints it, the least any program printing that file must do.
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) return 1;
  std::cout << file.rdbuf();
  return std::cout ? 0 : 1;
}
