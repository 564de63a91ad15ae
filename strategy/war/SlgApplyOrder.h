#pragma once
// The order of the corps members in the sign-up list.
#include <vector>

#include "proto/Object.pb.h"

class CorpsPosition;
template <class T>
class SampleContext;

// Members by the sort weight of their position row, higher first, then by
// level, higher first; then signed members before unsigned ones. Equal rows
// keep their order in each pass. A position without a row weighs 0.
void SortApplyList(std::vector<Proto::SignedMember>& members, const SampleContext<CorpsPosition>* positions);
