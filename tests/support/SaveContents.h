#pragma once

#include <string>

namespace testing_support {

// The two contents that the killed writer alternates; each is recognisable whole.
inline const std::string& kOlderSave()
{
    static const std::string text = "A" + std::string(60000, 'a');
    return text;
}
inline const std::string& kNewerSave()
{
    static const std::string text = "B" + std::string(90000, 'b');
    return text;
}

}  // namespace testing_support
