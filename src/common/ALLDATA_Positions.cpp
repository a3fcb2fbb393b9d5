// The compiled-in hold positions of the first-person weapon model, one entry per weapon-file row.
#include "common/ALLDATA.h"

// Local positions relative to the weapon's parent, in scene units; row 16 is deliberately at the
// origin.
const std::array<engine::Vector3, ALLDATA::Weapon_Position_Count> ALLDATA::Normal_Position = {{
    {0.1f, -0.23f, 0.2f},  {0.14f, -0.25f, 0.22f}, {0.12f, -0.28f, 0.2f}, {0.12f, -0.27f, 0.28f},
    {0.11f, -0.22f, 0.3f}, {0.1f, -0.24f, 0.1f},   {0.1f, -0.21f, 0.3f},  {0.1f, -0.24f, 0.3f},
    {0.1f, -0.21f, 0.21f}, {0.1f, -0.22f, 0.28f},  {0.11f, -0.23f, 0.1f}, {0.1f, -0.27f, 0.16f},
    {0.12f, -0.27f, 0.3f}, {0.12f, -0.3f, 0.15f},  {0.02f, -0.4f, 0.1f},  {0.12f, -0.3f, 0.26f},
    {0.0f, 0.0f, 0.0f},    {0.12f, -0.24f, 0.28f}, {0.1f, -0.26f, 0.3f},  {0.1f, -0.23f, 0.1f},
    {0.1f, -0.26f, 0.2f},
}};

const std::array<engine::Vector3, ALLDATA::Weapon_Position_Count> ALLDATA::ZoomIn_Position = {{
    {0.0f, -0.18f, 0.05f}, {0.0f, -0.21f, 0.1f},    {0.0f, -0.246f, 0.1f},     {0.0f, -0.2465f, 0.0f},
    {0.0f, -0.217f, 0.2f}, {0.0f, -0.228f, 0.05f},  {-0.0005f, -0.214f, 0.2f}, {0.0f, -0.2225f, 0.2f},
    {0.0f, -0.161f, 0.2f}, {0.0f, -0.2f, 0.2f},     {0.0f, -0.196f, 0.0f},     {0.0f, -0.255f, 0.1f},
    {0.0f, -0.24f, 0.2f},  {0.0f, -0.28f, 0.14f},   {-0.08f, -0.4f, 0.2f},     {0.0f, -0.29f, 0.052f},
    {0.0f, 0.0f, 0.0f},    {0.055f, -0.215f, 0.2f}, {0.0f, -0.2225f, 0.2f},    {0.0f, -0.18f, 0.05f},
    {0.0f, -0.18f, 0.05f},
}};
