#pragma once
// The maker's pages the front end links to. The URL opener opens only http
// and https addresses, so each of these is checked again when it is opened.
namespace tarvolo::web {

inline constexpr const char* LicenceAgreement = "https://tarvolo.com/legal/eula";
inline constexpr const char* PrivacyPolicy = "https://tarvolo.com/legal/privacy";
inline constexpr const char* MakerWebsite = "https://tarvolo.com";
inline constexpr const char* CommunityChat = "https://discord.gg/tarvolo";

}  // namespace tarvolo::web
