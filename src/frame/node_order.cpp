// Reverse Cuthill-McKee ordering of a frame's nodes over its members.
#include "frame/node_order.h"

#include <algorithm>

namespace tavro::frame {

std::vector<int> BandNarrowingOrder(const Frame& f)
{
    const int count = static_cast<int>(f.nodes.size());
    // Nodes a support holds entirely take no equation: they join nothing up.
    auto joins = [&](const Member& m) {
        return m.start != m.end && f.nodes[m.start].support != Support::Fixed &&
               f.nodes[m.end].support != Support::Fixed;
    };
    // Neighbours of node n: list[first[n] .. first[n + 1]).
    std::vector<int> first(count + 1, 0);
    for (const Member& m : f.members) {
        if (!joins(m)) continue;
        ++first[m.start + 1];
        ++first[m.end + 1];
    }
    for (int n = 0; n < count; ++n) first[n + 1] += first[n];
    std::vector<int> list(first[count]);
    std::vector<int> filled(first.begin(), first.end() - 1);
    for (const Member& m : f.members) {
        if (!joins(m)) continue;
        list[filled[m.start]++] = m.end;
        list[filled[m.end]++] = m.start;
    }
    auto degree = [&](int n) { return first[n + 1] - first[n]; };
    auto fewer = [&](int a, int b) { return degree(a) < degree(b) || (degree(a) == degree(b) && a < b); };
    for (int n = 0; n < count; ++n) std::sort(list.begin() + first[n], list.begin() + first[n + 1], fewer);

    std::vector<int> order;
    order.reserve(count);
    std::vector<char> placed(count, 0);
    while (static_cast<int>(order.size()) < count) {
        // Each part of the frame from its node of least degree (lowest number on a tie).
        int start = -1;
        for (int n = 0; n < count; ++n) {
            if (!placed[n] && (start < 0 || degree(n) < degree(start))) start = n;
        }
        std::size_t head = order.size();
        order.push_back(start);
        placed[start] = 1;
        for (; head < order.size(); ++head) {
            const int at = order[head];
            for (int k = first[at]; k < first[at + 1]; ++k) {
                if (placed[list[k]]) continue;
                placed[list[k]] = 1;
                order.push_back(list[k]);
            }
        }
    }
    std::reverse(order.begin(), order.end());
    return order;
}

}  // namespace tavro::frame
