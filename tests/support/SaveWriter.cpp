// Saves over one file again and again, alternating two contents, until it is killed: the
// process that the atomic-save test kills at random moments.
#include <string>

#include "core/SaveFile.h"
#include "support/SaveContents.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    for (unsigned i = 0;; ++i)
        if (!core::writeFileAtomically(argv[1], i % 2 == 0 ? testing_support::kNewerSave()
                                                           : testing_support::kOlderSave())
                 .empty())
            return 1;
}
