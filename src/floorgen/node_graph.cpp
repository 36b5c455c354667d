/*
 * Turns triangles into a graph of cells that list their neighbours, then builds that graph anew by
 * taking its edges from a queue, shortest first. The second graph has the same edges; what differs
 * is the order of its nodes and neighbour lists, which whoever walks it will follow.
 */
#include "floorgen/node_graph.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/containers.h"
#include "runtime/data/priority_queue.h"

namespace mv {
namespace {

struct Edge {
  Cell node;
  Cell neighbour;

  friend bool operator==(const Edge&, const Edge&) = default;
};

/// Whether the edge is queued already, from either end.
bool redundancy_check(const rt::PriorityQueue<Edge>& edges, Cell a, Cell b) {
  return edges.contains({a, b}) || edges.contains({b, a});
}

rt::PriorityQueue<Edge> edges_by_length(const NodeGraph& graph) {
  rt::PriorityQueue<Edge> edges;
  for (const Node& node : std::views::reverse(graph)) {
    for (const Cell neighbour : std::views::reverse(node.neighbours)) {
      // A connection stands in the lists of both its nodes, so each edge comes up twice and the
      // second meeting is dropped.
      if (redundancy_check(edges, node.cell, neighbour)) continue;
      edges.add({node.cell, neighbour}, rt::distance(corner_of(node.cell), corner_of(neighbour)));
    }
  }
  return edges;
}

}  // namespace

const Node* find_node(const NodeGraph& graph, Cell cell) {
  const auto found = std::ranges::find(graph, cell, &Node::cell);
  return found == graph.end() ? nullptr : &*found;
}

Node* find_node(NodeGraph& graph, Cell cell) {
  // Casting const away is sound here because the graph came in as non-const.
  return const_cast<Node*>(find_node(std::as_const(graph), cell));
}

Node& add_node(NodeGraph& graph, Cell cell) {
  Node* const found = find_node(graph, cell);
  return found != nullptr ? *found : graph.emplace_back(Node{.cell = cell});
}

void add_connection(Node& a, Node& b) {
  if (!contains(a.neighbours, b.cell)) a.neighbours.push_back(b.cell);
  if (!contains(b.neighbours, a.cell)) b.neighbours.push_back(a.cell);
}

// Both nodes stay in the graph, even when their lists end up empty.
void remove_connection(Node& a, Node& b) {
  std::erase(a.neighbours, b.cell);
  std::erase(b.neighbours, a.cell);
}

NodeGraph graph_of(std::span<const Triangle> triangles) {
  NodeGraph graph;
  for (const Triangle& triangle : triangles) {
    // Triangles that share corners share nodes: two triangles with a common edge give 4 nodes and
    // 5 edges, since repeated nodes and connections are not added again.
    Node& third = add_node(graph, triangle.corners[2]);
    Node& second = add_node(graph, triangle.corners[1]);
    Node& first = add_node(graph, triangle.corners[0]);
    add_connection(second, first);
    add_connection(second, third);
    add_connection(first, third);
  }
  return graph;
}

NodeGraph Minimum_Spanning_Tree(const Triangulation& triangulation) {
  rt::PriorityQueue<Edge> edges = edges_by_length(graph_of(triangulation.triangles));
  NodeGraph roads;
  while (!edges.empty()) {
    const Edge edge = edges.take_min();
    // When both cells are new, the neighbour enters the graph before the node.
    Node& neighbour = add_node(roads, edge.neighbour);
    add_connection(add_node(roads, edge.node), neighbour);
  }
  return roads;
}

}  // namespace mv
