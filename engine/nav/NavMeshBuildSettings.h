#pragma once
// NavMeshBuildSettings: how a navigation mesh is voxelised and cut into tiles. Fill one with
// DefaultNavMeshBuildSettings() and change what a scene needs. Lengths are metres, angles degrees.
// The agent values describe the largest walker the mesh must carry; smaller agents use it as is.

namespace engine {

struct NavMeshBuildSettings {
    // --- The walker the mesh is cut for ---
    /// Clearance kept from walls and ledges. [Limit: > 0; at least 2 cells]
    float agentRadius = 0.4f;
    /// Headroom needed under ceilings. [Limit: >= 3 cell heights]
    float agentHeight = 1.8f;
    /// Highest step the walker climbs without an off-mesh link. [Limit: >= 0; < agentHeight]
    float agentMaxClimb = 0.4f;
    /// Steepest walkable slope. [Limit: 0..90 degrees]
    float agentMaxSlope = 45.0f;

    // --- Voxels ---
    /// Horizontal voxel size; smaller is more exact and slower (cost grows with its inverse square).
    /// [Limit: > 0; about agentRadius / 2]
    float cellSize = 0.2f;
    /// Vertical voxel size. [Limit: > 0; about cellSize / 2]
    float cellHeight = 0.1f;

    // --- Tiles (each built on its own worker) ---
    /// Tile edge in cells (tile width = tileSize * cellSize metres). Off-mesh links only join a tile
    /// and its neighbours, so a link may span at most one tile width. [Limit: 16..1024; tile width >= 1 m]
    int tileSize = 128;
    /// Worker threads for the build; 0 uses every hardware thread. [Limit: >= 0]
    int workerThreads = 0;

    // --- Regions and outlines ---
    /// How walkable areas are cut into regions before they become polygons. Watershed gives the
    /// roundest polygons and costs most (about 1.6 times Layers for a city); Monotone is as quick as
    /// Layers but makes long thin polygons; Layers handles overlapping floors well.
    enum class Partition { Watershed, Monotone, Layers };
    Partition partition = Partition::Layers;
    /// Also drop the cell at each ledge (a drop deeper than agentMaxClimb). Erosion by agentRadius
    /// already keeps agents off ledges, so this mainly trims rough terrain; it costs about a tenth of
    /// the build.
    bool filterLedges = false;
    /// Islands smaller than this area are dropped (square metres). [Limit: >= 0]
    float regionMinArea = 2.0f;
    /// Regions smaller than this area are merged into neighbours (square metres). [Limit: >= 0]
    float regionMergeArea = 20.0f;
    /// Longest outline edge before it is split. 0 keeps edges whole. [Limit: >= 0]
    float edgeMaxLength = 12.0f;
    /// How far a simplified outline may stray from the voxel border. [Limit: >= 0.1; 1.1..1.5 typical]
    float edgeMaxError = 1.3f;
    /// Most vertices per polygon. [Limit: 3..6]
    int vertsPerPoly = 6;

    // --- Height detail (what agents stand on) ---
    /// Sample spacing of the height detail mesh, metres. [Limit: >= 0.9 cellSize]
    float detailSampleDistance = 1.2f;
    /// How far the detail mesh may stray from the voxel surface, metres. [Limit: >= 0]
    float detailSampleMaxError = 0.1f;
};

/// The people settings: radius 0.4, height 1.8, climb 0.4, slope 45, 0.2 × 0.1 voxels, 128-cell
/// (25.6 m) tiles, layer regions.
NavMeshBuildSettings DefaultNavMeshBuildSettings();

}  // namespace engine
