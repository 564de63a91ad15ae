/*
 * Holds colour constants as views over string literals, so copies need no allocation and stay
 * valid for the whole run. ColorDefine inherits them and returns some from GetPingColor. The texts
 * differ in letter case and in the leading "#", so compare the colours HexToColor gives and not
 * the texts themselves.
 */
#pragma once
// Colour texts, with or without a leading "#", as the screens use them.
#include <string_view>

struct ColorTexts {
  static constexpr std::string_view Formation_Green = "#3f9f4b";
  static constexpr std::string_view Formation_Red = "#a13b3e";
  static constexpr std::string_view Formation_Yellow = "#dfab23";
  // The same digits as the default text of ColorDefine::GetColor, which has no "#".
  static constexpr std::string_view COLOR_DEFAULT = "#dcdcdc";
  static constexpr std::string_view Battle_DarkRed = "#863833";
  static constexpr std::string_view Battle_Gray = "#434343";
  static constexpr std::string_view Battle_Yellow = "#dcb016";
  static constexpr std::string_view Battle_Star_Yellow = "#f2b61b";
  static constexpr std::string_view Battle_Star_Gray = "#404040";
  // Eight digits, unlike the other texts here. ColorDefine::HexToColor reads the first six, so the
  // final "6E" has no effect there.
  static constexpr std::string_view Battle_Cannot_UseBlueMap = "FFFFFF6E";
  static constexpr std::string_view PingColor_Red = "#FF5656";
  static constexpr std::string_view PingColor_Yellow = "#FFD756";
  static constexpr std::string_view PingColor_Green = "#56FF56";
  static constexpr std::string_view Blood_Red = "#fa141b";
  static constexpr std::string_view Blood_Yellow = "#ffd200";
  static constexpr std::string_view Blood_Green = "#07ff02";
  static constexpr std::string_view Black = "#000000";
  // The byte 70 is repeated in each channel and no alpha is given, so HexToColor returns this grey
  // opaque.
  static constexpr std::string_view Black70 = "#707070";
  static constexpr std::string_view Black80 = "#808080";
  // The digits of Battle_Star_Yellow in upper case; the two are equal as colours but not as texts.
  static constexpr std::string_view Gold = "#F2B61B";
  static constexpr std::string_view UpgradeButton_Gray = "#383838";
  static constexpr std::string_view UpgradeButton_Green = "#2f7938";
  static constexpr std::string_view BlueMap_Gray = "#999999";
  static constexpr std::string_view BlueMap_Yellow = "f2b61b";
  static constexpr std::string_view Commond_White = "ffffff";
  static constexpr std::string_view Blueprint_property_White = "dcdcdc";
  static constexpr std::string_view Blueprint_property_Green = "4cf483";
  static constexpr std::string_view Blueprint_property_Blue = "45c0ff";
  static constexpr std::string_view Blueprint_property_Purple = "bf6bff";
  static constexpr std::string_view Blueprint_property_Yellow = "f2b61b";
  static constexpr std::string_view Blueprint_property_Oragne = "dc7511";
  static constexpr std::string_view Blueprint_property_Red = "ff4949";
  static constexpr std::string_view Blueprint_property_Gold = "FFF498";
  static constexpr std::string_view Gift_Limited_Name_Blue = "72c9ff";
  static constexpr std::string_view Gift_Limited_Name_Golden = "f27b1b";
  static constexpr std::string_view Gift_Limited_Value_Blue = "8ee8ff";
  static constexpr std::string_view Gift_Limited_Value_Golden = "ff8e67";
  static constexpr std::string_view Store_Tab_Gray = "#563e00";
  static constexpr std::string_view Store_Tab_Gray_2 = "#545454";
  static constexpr std::string_view Sgin_In_Green = "2f7938";
  // Equal to the text GetColor returns for ColorType::RED.
  static constexpr std::string_view Sgin_In_Red = "dc3d3d";
};
