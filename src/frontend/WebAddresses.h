#pragma once
// The maker's pages the front end links to, fixed in the game: no stored or
// outside text ever decides where a link goes. The URL opener opens only http
// and https addresses, so each of these is checked again when it is opened.
namespace tarvolo::web {

inline constexpr const char* LicenceAgreement = "https://tarvolo.com/legal/eula";
inline constexpr const char* PrivacyPolicy = "https://tarvolo.com/legal/privacy";
inline constexpr const char* MakerWebsite = "https://tarvolo.com";
inline constexpr const char* CommunityChat = "https://discord.gg/tarvolo";
// The game's store page: rated from the rating page, shared by the share button.
inline constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=com.tarvolo.game";
// The picture a share shows with the link.
inline constexpr const char* PromoPicture = "https://tarvolo.com/art/tarvolo-promo.png";

}  // namespace tarvolo::web
