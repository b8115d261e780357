// A picture that places a part of another by its id, as in <use href="../../_kit.svg#leaf"/>: without the part, the
// picture is baked without it and nothing else says so.
#include <filesystem>
#include <set>
#include <string_view>

#include "check-content/Check.h"

namespace check {
namespace {

using engine::Log;

/// Each value of `attribute="..."` or `attribute='...'` in the text, where the attribute's name ends with `attribute`
/// (so "href" also finds "xlink:href").
std::vector<std::string_view> ValuesOf(std::string_view text, std::string_view attribute) {
    std::vector<std::string_view> values;
    for (std::size_t at = text.find(attribute); at != std::string_view::npos; at = text.find(attribute, at + 1)) {
        const bool startsName =
            at == 0 || text[at - 1] == ' ' || text[at - 1] == ':' || text[at - 1] == '\n' || text[at - 1] == '\t';
        std::size_t quote = at + attribute.size();
        if (!startsName || text.substr(quote, 1) != "=" || quote + 1 >= text.size()) {
            continue;
        }
        const char mark = text[++quote];
        const std::size_t end = text.find(mark, quote + 1);
        if ((mark == '"' || mark == '\'') && end != std::string_view::npos) {
            values.push_back(text.substr(quote + 1, end - quote - 1));
        }
    }
    return values;
}

std::set<std::string, std::less<>> IdsIn(std::string_view svg) {
    const std::vector<std::string_view> ids = ValuesOf(svg, "id");
    return {ids.begin(), ids.end()};
}

/// The file without its comments, which may show how a part is used.
std::string ReadMarkup(const std::filesystem::path& file, std::string_view shownAs) {
    std::string svg = engine::ReadFile(file, shownAs);
    for (std::size_t start = svg.find("<!--"); start != std::string::npos; start = svg.find("<!--", start)) {
        const std::size_t end = svg.find("-->", start);
        svg.erase(start, end == std::string::npos ? std::string::npos : end + 3 - start);
    }
    return svg;
}

void CheckParts(engine::Assets& assets, const std::string& path) {
    const std::string svg = ReadMarkup(assets.SourceFile(path), path);
    for (const std::string_view reference : ValuesOf(svg, "href")) {
        const std::size_t hash = reference.find('#');
        if (hash == std::string_view::npos) {
            continue;
        }
        const std::string_view file = reference.substr(0, hash);
        const std::string_view id = reference.substr(hash + 1);
        const std::string target =
            file.empty() ? path
                         : (std::filesystem::path(path).parent_path() / file).lexically_normal().generic_string();
        const std::filesystem::path source = assets.SourceFile(target);
        if (!std::filesystem::is_regular_file(source)) {
            Log::Error(R"(href "{}": there is no {})", reference, target);
        } else if (!IdsIn(file.empty() ? svg : ReadMarkup(source, target)).contains(id)) {
            Log::Error(R"(href "{}": {} has no part with the id "{}")", reference, target, id);
        }
    }
}

const auto registered = ForFiles(".svg", &CheckParts);

}  // namespace
}  // namespace check
