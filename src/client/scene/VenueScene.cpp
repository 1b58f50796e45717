/*
 * Builds the landscape of the bound track from its layout and venue, and takes it down when the
 * track is unloaded. Tiles, rotors, airship, garages and lighting all hang on one landscape
 * object, so destroying it removes them together. `OnTrackBound` builds afresh, while
 * `OnTrackSetUp` does so only for a changed layout and otherwise just repaints the garages. The
 * camera and its effects are the director's and outlive each landscape.
 */
#include "client/scene/VenueScene.h"

#include "client/scene/camera/RaceCameraDirector.h"
#include "client/scene/effects/DepthImageEffect.h"
#include "client/scene/effects/RainEffect.h"
#include "client/scene/effects/ScreenShaderEffect.h"
#include "client/scene/effects/Spinner.h"
#include "client/scene/venue/Facilities.h"
#include "client/scene/venue/VenueBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/race/session/RaceSession.h"
#include "model/race/track/TrackLayouts.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {
namespace {

constexpr Color kOfficialsColour = Color::FromRgb(0x8a909c);

void AddRotor(GameObject& landscape, VenueModel::Rotor rotor) {
    // Only the mesh is moved out of the rotor, so its other fields can still be read below.
    GameObject& object = MeshRenderer::Create(landscape, "Rotor", std::move(rotor.mesh)).GetGameObject();
    object.transform.localPosition = rotor.position;
    Spinner& spinner = object.AddComponent<Spinner>();
    spinner.axis = rotor.axis;
    spinner.degreesPerSecond = rotor.degreesPerSecond;
}

void AddAirship(GameObject& landscape, Rect circuit, Color colour) {
    constexpr float kAltitude = 130;
    // An object without a mesh, on the ground at the middle of the circuit, gives the airship a
    // target to circle.
    GameObject& centre = GameObject::Create("CircuitCentre", &landscape);
    centre.transform.localPosition = AtHeight(circuit.Center(), 0);
    Mesh mesh;
    BuildAirship(MeshBuilder(mesh), colour);
    GameObject& airship = MeshRenderer::Create(landscape, "Airship", std::move(mesh)).GetGameObject();
    // The airship starts off the centre by three tenths of the circuit's height: 300 for a height
    // of 1000.
    airship.transform.localPosition = AtHeight(circuit.Center() + Vector2(0, circuit.height * 0.3f), kAltitude);
    OrbitAroundTarget& orbit = airship.AddComponent<OrbitAroundTarget>();
    orbit.target = &centre;
    orbit.speed = 1.5f;
}

}  // namespace

VenueScene::VenueScene(GameObject& stage, RaceCameraDirector& director) : stage(&stage), director(&director) {
    // Added once, to the director's object, so the rain effect is not rebuilt with each landscape.
    director.GetGameObject().AddComponent<RainEffect>();
}

void VenueScene::Build(const TrackLayouts& layouts, Venue venue) {
    DestroyLandscape();
    // Set before the bounds and the model, which are both taken for this layout.
    builtLayout = layouts.GetLayoutIndex();
    landscape = &GameObject::Create(layouts.plan.name, stage.Get());

    const VenueStyle& style = VenueStyle::Of(venue);
    const Rect bounds = layouts.plan.GetBounds(builtLayout);
    VenueModel model = BuildVenue(layouts.plan, builtLayout, venue);
    // The meshes are moved out of the model, which is not needed for them again. Shadows get a
    // renderer of their own because they are drawn with another surface.
    for (auto& [place, tile] : model.tiles) {
        MeshRenderer::Create(*landscape, "Tile", std::move(tile.solid));
        if (!tile.shadows.vertices.empty())
            MeshRenderer::Create(*landscape, "Shadows", std::move(tile.shadows), Surface::Shadow);
    }
    for (VenueModel::Rotor& rotor : model.rotors) AddRotor(*landscape, std::move(rotor));
    AddAirship(*landscape, bounds, Color::FromRgb(style.accent));
    // Created without a mesh, which `PaintGarages` supplies and can later replace without touching
    // the rest of the landscape. That call needs both this object and the gain below.
    teamQuarters = &MeshRenderer::Create(*landscape, "TeamQuarters", {});
    // Team colours are brightened along with the floodlights: a floodlight of 0.5 gives a gain of
    // 1.5, and one of 0 leaves it at 1.
    teamColourGain = 1 + style.light.floodlight;
    PaintGarages(layouts);

    SceneLighting& lighting = landscape->AddComponent<SceneLighting>();
    lighting.camera = &director->GetCamera();
    lighting.haze = director->GetCamera().GetComponent<DepthImageEffect>();
    lighting.blur = director->GetCamera().GetComponent<ScreenShaderEffect>();
    lighting.sunDirection = model.sunDirection;
    lighting.dryPreset = style.light.ToPreset();
    // Derived from the dry preset, so a change to the venue's light carries over to its storms.
    lighting.stormPreset = lighting.dryPreset.InStorm();
    lighting.SnapToWeather();
    director->SetUpForTrack(TrackCameraSetup::ForCircuit(bounds));
}

void VenueScene::PaintGarages(const TrackLayouts& layouts) {
    // Every garage starts in the officials' colour, and those without a team keep it.
    std::vector<Color> colours(layouts.garages.size(), kOfficialsColour);
    for (const auto& [teamId, garage] : layouts.garageByTeam) {
        // `at` throws for a garage index outside the list, where a plain index would write past
        // its end.
        colours.at(garage) = Game::Current().teams->FindById(teamId).colours[TeamColourSlot::Interface];
    }
    Mesh mesh;
    for (size_t i = 0; i < colours.size(); ++i) {
        BuildTeamQuarters(MeshBuilder(mesh), layouts.garages[i], Shaded(colours[i], teamColourGain));
    }
    teamQuarters->SetMesh(std::move(mesh));
}

void VenueScene::OnTrackBound() {
    const RaceSession& session = RaceSession::Current();
    Build(session.GetTrackLayouts(), session.GetCircuit().GetNameEnum());
    // A new landscape does not know the session's setting, so it is applied after each build.
    SetTrackVisible(session.IsTrackVisible());
}

void VenueScene::OnTrackSetUp() {
    const TrackLayouts& layouts = RaceSession::Current().GetTrackLayouts();
    // With the layout unchanged the landscape still fits, and only the teams' garages may differ.
    if (layouts.GetLayoutIndex() == builtLayout) {
        PaintGarages(layouts);
    } else {
        OnTrackBound();
    }
}

void VenueScene::OnTrackUnloading() {
    DestroyLandscape();
    // Otherwise the picture keeps the last landscape's meshes and its buffers until it is next drawn, which the hub
    // never does and the next track would do only after it has built its own.
    director->GetCamera().ReleasePicture();
}

void VenueScene::DestroyLandscape() {
    if (landscape) landscape->Destroy();
    landscape = nullptr;
    // Matches no layout index, so a later `OnTrackSetUp` builds in full and does not paint garages
    // that are gone.
    builtLayout = -1;
}

void VenueScene::SetTrackVisible(bool visible) {
    if (landscape) landscape->SetActive(visible);
}

}  // namespace undercut
