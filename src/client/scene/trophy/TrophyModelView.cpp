/*
 * Builds a small scene under its own object: a camera, two sources of confetti and the trophies,
 * of which one is active at a time. `Wire` has to run first, since the other methods use the
 * confetti and the shown trophy without a check. A drag sets the spin, `Update` lets it die away,
 * and after two seconds without a drag the slow turn takes over.
 */
#include "client/scene/trophy/TrophyModelView.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "input/GestureEventHub.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

constexpr float kIdleSpin = 20;  // Degrees a second.
constexpr float kIdleDelay = 2;  // Seconds.
constexpr float kMaxSpin = 7.5f;
constexpr float kDragSpin = 0.015f;

void AddTrophyCamera(GameObject& view) {
    Camera& camera = GameObject::Create("TrophyCamera", &view).AddComponent<Camera>();
    camera.stage = camera.screen = &view;
    camera.fieldOfView = 27;
    camera.farClip = 20;
    camera.environment.lighting = {{0.55f, -0.55f, 0.62f}, {0.55f, 0.52f, 0.46f}, {0.6f, 0.6f, 0.66f}};
    camera.GetTransform().localPosition = {0, 1.9f, -4.8f};
    camera.GetTransform().LookAt({0, 0.95f, 0});
}

ParticleSystem& AddConfetti(GameObject& view, float x) {
    ParticleSystem& flakes = GameObject::Create("Confetti", &view).AddComponent<ParticleSystem>();
    flakes.GetTransform().localPosition = {x, 1.9f, 0.4f};
    flakes.boxSize = {2.4f, 0.6f, 2};
    // Each source drifts towards the middle, the one at 0.2 by 0.05 a second. In a lifetime of 4.5
    // s a flake falls 1.89, about the height at which it starts.
    flakes.velocity = {-x / 4, -0.42f, 0};
    flakes.velocitySpread = 0.09f;
    flakes.lifetime = 4.5f;
    flakes.emissionRate = 12;
    flakes.size = 0.07f;
    return flakes;
}

}  // namespace

REGISTER_BEHAVIOUR(TrophyModelView);

void TrophyModelView::Wire(Fields&) {
    GameObject& view = GetGameObject();
    AddTrophyCamera(view);
    confetti = {&AddConfetti(view, -0.2f), &AddConfetti(view, 0.2f)};
    for (int i = 0; i < kTrophyCount; ++i) {
        TrophyModel model = TrophyModel::Build(i);
        trophies[i] = &MeshRenderer::Create(view, "Trophy", std::move(model.metal), Surface::Polished).GetGameObject();
        // The plinth is a child of the metal's object, so hiding or turning that one object takes
        // both along.
        MeshRenderer::Create(*trophies[i], "Plinth", std::move(model.plinth));
    }
    ShowTrophyByIndex(0);
}

void TrophyModelView::ShowForLastRace() {
    const Ref<RaceWeekend>& weekend = RaceSession::Current().weekend;
    const RaceResultList* results = weekend ? weekend->results.GetFirstList(SessionType::Race) : nullptr;
    // Positions count from 1 and trophies from 0: a win gives 0, while fifth place gives 4, which
    // `ShowTrophyByIndex` ignores.
    if (const RaceResultEntry* best = results ? results->GetBestPlayerEntry() : nullptr)
        ShowTrophyByIndex(best->position - 1);
    ShowCurrent();
}

void TrophyModelView::ShowForChampionship(const Championship& championship) {
    ShowTrophyByIndex(championship.GetTier());
    ShowCurrent();
}

void TrophyModelView::ShowTrophyByIndex(int index) {
    // Returns before anything changes, so there is still a valid `shownTrophy` for `Update`.
    if (index < 0 || index >= kTrophyCount) return;
    shownTrophy = trophies[index];
    for (int i = 0; i < kTrophyCount; ++i) trophies[i]->SetActive(i == index);
}

void TrophyModelView::SetColours(Color a, Color b) {
    // Stays set from here on, so that `ShowCurrent` no longer puts the team's colours back.
    customColours = true;
    confetti[0]->startColour = a;
    confetti[1]->startColour = b;
}

void TrophyModelView::OnEnable() {
    GestureEventHub::onDragging.Connect(*this, &TrophyModelView::OnDragging);
    ShowCurrent();
}

void TrophyModelView::OnDisable() {
    GestureEventHub::onDragging.Disconnect(*this);
}

void TrophyModelView::ShowCurrent() {
    if (const Team* team = Game::FindPlayerTeam(); team && !customColours) {
        confetti[0]->startColour = team->colours[TeamColourSlot::Livery1];
        confetti[1]->startColour = team->colours[TeamColourSlot::Livery2];
    }
    // Runs the confetti through a whole lifetime, so that the air is already full when the trophy
    // appears.
    for (const Ref<ParticleSystem>& flakes : confetti) flakes->Simulate(flakes->lifetime);
    spin = 0;
    // Starts as if the wait were over, so the trophy turns at once.
    idleTime = kIdleDelay;
}

void TrophyModelView::OnDragging(const DragInfo& drag) {
    spin = kDragSpin * drag.delta.x * GameClock::GetClampedUnscaledDelta() * Application::CanvasWidth;
    idleTime = 0;
}

void TrophyModelView::Update() {
    const float seconds = GameClock::GetClampedUnscaledDelta();
    idleTime += seconds;
    // While a drag dies away, a frame of 0.02 s takes 6% off the spin, so 5 becomes 4.7. Once
    // idle, the same frame turns 0.4 degrees. The clamp also bounds what a fast drag has set.
    spin = Math::Clamp(idleTime >= kIdleDelay ? kIdleSpin * seconds : spin * (1 - 3 * seconds), -kMaxSpin, kMaxSpin);
    Quaternion& rotation = shownTrophy->transform.localRotation;
    // Rebuilt from the yaw alone, so no tilt can build up.
    rotation = Quaternion::Euler(0, rotation.EulerAngles().y - spin, 0);
}

}  // namespace undercut
