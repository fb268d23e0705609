// Where the maker's two servers are, and how far to trust what they answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kerb {

/// The configured server followed by `path`. With none configured, a request to the result fails at once.
std::string AnalyticsAddress(std::string_view path);
std::string PromotionAddress(std::string_view path);

/// The pieces between the stars of a reply, empty ones too: at least one.
std::vector<std::string> SplitReply(std::string_view reply);
/// Without the line end that a server may put after a one-line reply.
std::string_view WithoutLineEnd(std::string_view reply);

/// Letters, digits, dots and underscores: nothing that could add to the address of a store page.
bool IsPackageIdentifier(std::string_view text);
/// A name that cannot lead out of the folder it is put after.
bool IsPlainFileName(std::string_view text);

std::string StorePageOf(std::string_view packageIdentifier);

}  // namespace kerb
