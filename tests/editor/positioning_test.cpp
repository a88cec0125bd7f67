#include "editor_fixture.h"
int main()
{
    return 0;
}
