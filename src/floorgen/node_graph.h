#pragma once

#include <deque>
#include <span>
#include <vector>

#include "floorgen/triangulation.h"

namespace mv {

/// A node is known by its cell, so a graph can be copied like any value.
struct Node {
  Cell cell;
  std::vector<Cell> neighbours;
};
/// Adding a node leaves references to the others valid.
using NodeGraph = std::deque<Node>;

/// Null when no node stands on the cell.
Node* find_node(NodeGraph& graph, Cell cell);
const Node* find_node(const NodeGraph& graph, Cell cell);
/// The node on the cell, made if need be.
Node& add_node(NodeGraph& graph, Cell cell);

/// Joins two nodes both ways, and never twice.
void add_connection(Node& a, Node& b);
void remove_connection(Node& a, Node& b);

/// The corners and edges of the triangles.
NodeGraph graph_of(std::span<const Triangle> triangles);
/// The road graph: the same edges, joined shortest first. Despite the name it keeps every loop.
NodeGraph Minimum_Spanning_Tree(const Triangulation& triangulation);

}  // namespace mv
