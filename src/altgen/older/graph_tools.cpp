/*
 * Edits and questions a graph whose nodes name their neighbours by cell, so following a link means
 * looking the cell up again. Links dropped from a full triangulation can be put back in part, a
 * node can be taken out together with the links to it, and a search tells whether the graph has a
 * loop.
 */
#include "altgen/older/graph_tools.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "core/containers.h"

namespace mv {
namespace {

/// Whether a walk that never turns straight back comes to a node that it has met before.
bool meets_cycle(const NodeGraph& graph, Cell start) {
  struct Visit {
    Cell cell;
    std::optional<Cell> reached_from;
  };
  std::vector<Cell> met{start};
  std::vector<Visit> waiting{{.cell = start}};
  while (!waiting.empty()) {
    const Visit visit = waiting.back();
    waiting.pop_back();
    const Node* node = find_node(graph, visit.cell);
    if (node == nullptr) continue;
    for (const Cell neighbour : node->neighbours) {
      if (neighbour == visit.reached_from) continue;
      // Cells are marked when queued, not when visited, so two routes to one cell are noticed at
      // once. A link from a node to itself, or one listed twice, also counts as a cycle.
      if (stack_exists(met, neighbour)) return true;
      met.push_back(neighbour);
      waiting.push_back({neighbour, visit.cell});
    }
  }
  return false;
}

}  // namespace

NodeGraph& Addback(NodeGraph& graph, const Triangulation& triangulation, double share,
                   rt::Random& random) {
  const NodeGraph complete = graph_of(triangulation.triangles);
  std::vector<std::pair<Node*, Node*>> missing;  // each edge twice, once from either end
  for (const Node& corner : std::views::reverse(complete)) {
    Node& node = add_node(graph, corner.cell);
    for (const Cell neighbour : std::views::reverse(corner.neighbours)) {
      if (node_connected(graph, corner.cell, neighbour)) continue;
      // Pointers are kept while later calls may add nodes, so this needs a graph whose nodes stay
      // in place as it grows. Connecting waits until the list is complete; done here, it would
      // hide the edge from its other end.
      missing.emplace_back(&node, &add_node(graph, neighbour));
    }
  }
  // Also keeps the size less one, below, from wrapping round.
  if (missing.empty()) return graph;

  random.shuffle(missing);
  const double last = static_cast<double>(missing.size() - 1) * std::clamp(share, 0.0, 1.0);
  // Ten entries and a share of 0.5 give 4.5, so five are kept. These are entries, not edges: both
  // ends of one edge may be among them. Even a share of 0 keeps one.
  missing.resize(rt::floor_int(last) + 1);
  for (const auto& [a, b] : missing) add_connection(*a, *b);
  return graph;
}

bool node_connected(const NodeGraph& graph, Cell node, Cell neighbour) {
  const Node* found = find_node(graph, node);
  return found != nullptr && contains(found->neighbours, neighbour);
}

// A shared neighbour must be in both lists, so going through one is enough.
bool node_sharing(const Node& a, const Node& b) { return node_sharing_exist(a, b, a.neighbours); }

bool node_sharing_exist(const Node& a, const Node& b, std::span<const Cell> listed) {
  return std::ranges::any_of(listed, [&](Cell cell) {
    return contains(a.neighbours, cell) && contains(b.neighbours, cell);
  });
}

bool check_cycle(const NodeGraph& graph) {
  // Each node serves as a start, since the graph may consist of parts that are not joined.
  return std::ranges::any_of(graph,
                             [&](const Node& node) { return meets_cycle(graph, node.cell); });
}

std::optional<Node> remove_node(NodeGraph& graph, Cell cell) {
  // Links to the cell go even when no node stands there. The removed node keeps its own list, so a
  // caller can still see what it was joined to.
  for (Node& node : graph) std::erase(node.neighbours, cell);
  const auto found = std::ranges::find(graph, cell, &Node::cell);
  if (found == graph.end()) return std::nullopt;
  Node removed = std::move(*found);
  graph.erase(found);
  return removed;
}

}  // namespace mv
