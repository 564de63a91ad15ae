#include "commerce/store/StoreViewManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::shared_ptr<Goods> skinGoods(const std::string& coloSkinSidStr) {
  auto goods = std::make_shared<Goods>();
  goods->coloSkinSidStr = coloSkinSidStr;
  return goods;
}

TEST(StoreViewManager, SkinGoodsIsTheFirstGoodsOfAnyTabWhoseTextBeginsWithTheSkinsFourDigits) {
  StoreViewManager::ResetForTests();
  EXPECT_EQ(StoreViewManager::SkinGoods(1002), nullptr) << "no tabs cached";
  const auto first = skinGoods("1002_gold"), second = skinGoods("1002");
  StoreViewManager::tabs = {{skinGoods(""), skinGoods("100"), skinGoods("10x2"), skinGoods("-002"), skinGoods("1003")},
                            {nullptr, first},
                            {second}};
  EXPECT_EQ(StoreViewManager::SkinGoods(1002), first);
  EXPECT_EQ(StoreViewManager::SkinGoods(1003), StoreViewManager::tabs[0][4]);
  EXPECT_EQ(StoreViewManager::SkinGoods(100), nullptr) << "a short text never matches";
  EXPECT_EQ(StoreViewManager::SkinGoods(-2), nullptr);
  EXPECT_EQ(StoreViewManager::SkinGoods(10), nullptr);
  StoreViewManager::ResetForTests();
  EXPECT_TRUE(StoreViewManager::tabs.empty());
}

}  // namespace
