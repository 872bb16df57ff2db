/*
 * Turns the bridge's typed calls into named operations on the engine's ads library.
 * InitNativeBridge has to come first: it sets the connected flag that Call checks, and until then
 * Call gives an empty node without touching the library. Callback names are taken from the event
 * table and sent through Register, while answers come back as nodes that are read as a list of
 * texts or as JSON.
 */
#include "ads/zentads/zent_ads_bridge.h"

#include "ads/zentads/zent_ads_event.h"
#include "platform/device/ads_library.h"
#include "platform/reflect/json.h"
#include "platform/reflect/type.h"

namespace rozized {
namespace {

using Id = ZentAdsEvent::eventId;

// Both ends are included. PANEL_LOADED to PANEL_ERROR, ids 31 to 35, gives five names in id order.
std::vector<std::string> MethodNames(Id first, Id last) {
    std::vector<std::string> names;
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
        names.emplace_back(Utils::METHOD_NAMES[id]);
    return names;
}

}  // namespace

void ConversionLevel::Describe(engine::Type<ConversionLevel>& type) {
    type.Field("keyword", &ConversionLevel::keyword);
    type.Field("link", &ConversionLevel::link);
}

void ConversionModel::Describe(engine::Type<ConversionModel>& type) {
    type.Field("name", &ConversionModel::name);
    type.Field("keyword", &ConversionModel::keyword);
    type.Field("ad_type", &ConversionModel::ad_type);
    type.Field("levels", &ConversionModel::levels);
}

std::string ConversionModel::ToString() const { return engine::ToJson(*this, true); }

void ZentAdsAndroid::InitNativeBridge(Text _obj_name) {
    // A failed connection is not retried here; later operations are dropped until this method runs
    // again and succeeds.
    connected = engine::AdsLibrary::Instance()->Connect();
    if (!connected) return;
    // The event ids list each type's happenings in the order in which the library asks for their methods.
    SetStaticEvents(_obj_name, MethodNames(Id::INTERSTITIAL_LOADED, Id::INTERSTITIAL_CACHED));
    SetVideoInterstitialEvents(_obj_name, MethodNames(Id::INTERSTITIAL_VIDEO_LOADED, Id::INTERSTITIAL_VIDEO_CACHED));
    SetVideoEvents(_obj_name, MethodNames(Id::REWARDED_VIDEO_LOADED, Id::REWARDED_VIDEO_CACHED));
    SetPlayableEvents(_obj_name, MethodNames(Id::PLAYABLE_LOADED, Id::PLAYABLE_CACHED));
    SetPanelEvents(_obj_name, MethodNames(Id::PANEL_LOADED, Id::PANEL_ERROR));
    SetProductionAppIdRequest(_obj_name, Utils::MethodName(Id::PODUCTION_APP_ID_REQUEST));
    SetConversionModelUpdated(_obj_name, Utils::MethodName(Id::CONVERSION_MODEL_UPDATE));
    SetLoggedMessageEvent(_obj_name, Utils::MethodName(Id::LOGGED_MESSAGE));
}

engine::Node ZentAdsAndroid::Call(const std::string& operation, std::vector<engine::Node> arguments) const {
    if (!connected) return {};
    return engine::AdsLibrary::Instance()->Call(operation, arguments);
}

void ZentAdsAndroid::Register(const std::string& operation, Text object, Names methods) const {
    // The object's name goes first, so seven interstitial methods make eight arguments.
    std::vector<engine::Node> arguments{object};
    for (const std::string& method : methods) arguments.emplace_back(method);
    Call(operation, std::move(arguments));
}

std::vector<std::string> ZentAdsAndroid::GetFilters() {
    std::vector<std::string> filters;
    // Held in a local so that the node outlives the loop over its items.
    const engine::Node answer = Call("getFilters");
    for (const engine::Node& filter : answer.Items()) filters.push_back(filter.Text());
    return filters;
}

std::optional<ConversionModel> ZentAdsAndroid::GetConversionModel() {
    // Checked here as well as in Call, so that the text of an empty node is not parsed as JSON.
    if (!connected) return std::nullopt;
    return engine::FromJson<ConversionModel>(Call("getConversionModelJson").Text());
}

void ZentAdsAndroid::ShowPanel(bool animated, AdOffset offset) {
    // The offset travels as one map with the keys x and y, after the animation flag.
    engine::Node model = engine::Node::Map();
    model.Set("x", offset.x);
    model.Set("y", offset.y);
    Call("showPanel", {animated, std::move(model)});
}

}  // namespace rozized
