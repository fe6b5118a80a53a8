// Feeds arbitrary bytes to the condition parser and to the reader of query files.
#include "desktop/framework/settings/query.h"
#include "desktop/interchange/query/condition/parser.h"
#include "desktop/interchange/query/condition/values.h"
#include "platform/core/archive.h"

#include <cstdlib>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

/// Without what the writer may add or leave out: spacing, a range's punctuation, the letters of AND, OR and
/// WHERE.
std::string Substance(std::string_view text)
{
    constexpr std::string_view Joining = " \t\n\v\f\r(),ANDORWHEandorwhe";
    std::string substance(text);
    std::erase_if(substance, [&](char c) { return Joining.find(c) != std::string_view::npos; });
    return substance;
}

void ReadCondition(std::string_view text)
{
    const KSParsedCondition parsed = KSParseCondition(text);
    if (!parsed.root)
        return Require(parsed.fault != KSConditionFault::None && parsed.position <= text.size());

    // Nothing is dropped, and what is written reads back as the same.
    const std::string written = "WHERE " + parsed.root->Write();
    Require(Substance(written) == Substance(text));
    const KSParsedCondition again = KSParseCondition(written);
    Require(again.root && "WHERE " + again.root->Write() == written);

    parsed.root->Qualify("Incident");
    Require(KSParseCondition("WHERE " + parsed.root->Write()).root != nullptr);
    for (KSCondition* condition : parsed.root->CollectConditions())
        condition->Remove();
    Require(parsed.root->Write().empty());
}

void ReadAsValue(std::string_view text)
{
    KSSplitValueList(KSAsList(text));
    const std::string literal = KSQuoteValue(text, '"');
    Require(KSSplitValueList('(' + literal + ",1)") == std::vector<std::string>{std::string(text), "1"});
    const KSParsedCondition parsed = KSParseCondition("a = " + literal);
    Require(parsed.root && parsed.root->CollectConditions().at(0)->Value == literal);
}

void ReadQueryFile(std::string_view bytes)
{
    core::Archive archive(bytes);
    KSQuery query;
    query.Serialize(archive);
    if (archive.Failed())
        return;
    KSEntityOf(query.Kind);
    ReadCondition(query.Where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadCondition(bytes);
    ReadAsValue(bytes);
    ReadQueryFile(bytes);
    return 0;
}
