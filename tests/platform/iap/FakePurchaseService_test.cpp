/*
 * Takes the fake shop through a load and three purchases, checking the records, the answers and
 * the log of calls. Answers are scripted beforehand and used up one per purchase.
 */
#include "platform/iap/FakePurchaseService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::iap::FakePurchaseService;
using plat::iap::ProductRecord;

TEST(FakePurchaseService, LoadsTheRecordsOfItsIdentifiersAndAnswersPurchasesInOrder) {
  FakePurchaseService service;
  service.setCatalogue({{"pid.a", "$0.99"}, {"pid.b", "$1.99"}});
  // Only "pid.b" is both requested and in the catalogue; "pid.c" has no record and is left out
  // without an error.
  service.setIdentifiers({"pid.b", "pid.c"});
  EXPECT_FALSE(service.productsLoaded());
  EXPECT_TRUE(service.products().empty());
  std::vector<ProductRecord> loaded;
  service.loadStore([&](const std::vector<ProductRecord>& records) { loaded = records; });
  EXPECT_EQ(loaded, (std::vector<ProductRecord>{{"pid.b", "$1.99"}})) << "handed over by the load";
  EXPECT_EQ(service.products(), loaded);

  std::vector<std::string> results;
  auto keep = [&](const std::string& r) { results.push_back(r); };
  service.scriptReceipt("R1");
  service.scriptResult("forged text");
  service.purchase("pid.b", keep);
  service.purchase("pid.b", keep);
  service.purchase("pid.b", keep);
  // A scripted receipt is joined to the product identifier with a comma, while a scripted result
  // is passed on unchanged.
  EXPECT_EQ(results, (std::vector<std::string>{"pid.b,R1", "forged text", ""})) << "nothing scripted: a failure";
  // Setting the catalogue or scripting an answer is not recorded.
  EXPECT_EQ(service.calls(), (std::vector<std::string>{"setIdentifiers", "loadStore", "purchase pid.b",
                                                       "purchase pid.b", "purchase pid.b"}));
}

}  // namespace
