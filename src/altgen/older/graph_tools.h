#pragma once

#include <optional>
#include <span>

#include "floorgen/node_graph.h"
#include "runtime/random.h"

namespace mv {

/// Links a random share, 0 to 1, of the triangulation's edges that the graph lacks, and always at
/// least one. Every corner becomes a node, linked or not.
NodeGraph& Addback(NodeGraph& graph, const Triangulation& triangulation, double share,
                   rt::Random& random);

bool node_connected(const NodeGraph& graph, Cell node, Cell neighbour);
/// Whether two nodes have a neighbour in common.
bool node_sharing(const Node& a, const Node& b);
/// The same, counting only the listed neighbours.
bool node_sharing_exist(const Node& a, const Node& b, std::span<const Cell> listed);
bool check_cycle(const NodeGraph& graph);

/// Nodes name each other by cell, so the copy shares nothing with its source.
inline void Copy_Nodes(NodeGraph& destination, const NodeGraph& source) { destination = source; }
/// Unlinks the node and hands it over; none when the graph has no node there. References to the
/// graph's other nodes do not survive.
std::optional<Node> remove_node(NodeGraph& graph, Cell cell);

}  // namespace mv
