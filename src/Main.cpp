/*
 * Hands the command-line arguments to Program::Main and returns its exit code.
 */
#include "Program.h"

int main(int argc, char** argv)
{
    return Brisko::Program::Main(argc, argv);
}
