#pragma once
// A UDP binder that records, per bound port, every datagram its senders get.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/telemetry/UdpSender.h"

namespace telemetry_test {

class FakeUdp {
 public:
  struct Record {
    std::vector<std::pair<std::string, std::uint16_t>> binds;
    std::map<std::uint16_t, std::vector<std::string>> sent;
  };

  Corvane::Net::UdpBinder binder() const {
    return [record = record_](const std::string& host, std::uint16_t port) -> std::unique_ptr<Corvane::Net::UdpSender> {
      record->binds.emplace_back(host, port);
      return std::make_unique<Sender>(record, port);
    };
  }

  const std::vector<std::pair<std::string, std::uint16_t>>& binds() const { return record_->binds; }
  // Datagrams sent to the port, oldest first.
  const std::vector<std::string>& sent(std::uint16_t port) const { return record_->sent[port]; }

 private:
  class Sender final : public Corvane::Net::UdpSender {
   public:
    Sender(std::shared_ptr<Record> record, std::uint16_t port) : record_(std::move(record)), port_(port) {}
    bool Send(std::string_view datagram) override {
      record_->sent[port_].emplace_back(datagram);
      return true;
    }

   private:
    std::shared_ptr<Record> record_;
    std::uint16_t port_;
  };

  std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

}  // namespace telemetry_test
