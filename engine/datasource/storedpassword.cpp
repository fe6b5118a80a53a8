#include "engine/datasource/storedpassword.h"

#include "records/util/scrambler.h"

namespace datasource {
namespace {

constexpr KSScrambler Scrambler(7, 3);

}

std::string ScramblePassword(std::string_view password)
{
    return Scrambler.EncodeToText(password);
}

std::string UnscramblePassword(std::string_view stored)
{
    // A column that someone filled by hand must not turn into the empty password.
    const std::string password = Scrambler.DecodeFromText(stored);
    return ScramblePassword(password) == stored ? password : std::string(stored);
}

} // namespace datasource
