/*
 * Runs one jigsaw puzzle, from the pieces in the tray to the living picture and back to the title.
 * The constructor builds and stacks the images, then hooks up touches, the back key and a
 * per-frame loop. piecetouch() drags a piece and, near its home, hands it to snap(), which refills
 * the tray and calls checkcomplete(). Once no piece is left, that swaps the pieces for the living
 * picture and sets celebrating_, which makes frameloop() step the celebration too. Both ways out
 * go through leave().
 */
#include "board/board.h"

#include "app/press.h"

namespace coralwend::board {

using namespace std::chrono_literals;
using engine::Object;
using engine::Phase;
using engine::Point;
using engine::Rect;

namespace {

// One unit wider than the picture area on either side: x 94 to 481 against 95 to 480.
constexpr Rect backgroundArea{94, 0, 387, 322};
constexpr Rect helpArea = Rect::around({288, 160}, art::pictureArea.size());
constexpr double helpAlpha = 0.3;
constexpr engine::Size roundButton{63, 64};

constexpr auto randomizeFadeOut = 400ms;
constexpr auto soundButtonFadeIn = 600ms;
constexpr auto backButtonDelay = 200ms;
constexpr auto backKeyDelay = 100ms;

// Expects the key to be stored with type T already, as there is no fallback value here.
template <class T>
T setting(const app::Globals& globals, const std::string& key) {
    return globals.settings.retrieve<T>(key).value();
}

// Returns the engine's shared generator, so that reseeding fits into the initializer list just
// before the tray uses it.
engine::Random& reseeded(engine::Engine& engine) {
    engine.random.reseed(engine.platform.system.timeOfDay().count());
    return engine.random;
}

} // namespace

Board::Sounds::Sounds(engine::Audio& audio, const std::string& puzzleSound)
    : chime(audio, "chime.wav"), applause(audio, "applause.wav"), pickUp(audio, "boing2.wav"),
      miss(audio, "return1.wav"), click(audio, "button.wav"), puzzle(audio, puzzleSound),
      pop(audio, "pop.wav") {}

// A sound added to the struct must be added to this list as well, or it is not disposed.
void Board::Sounds::dispose() {
    for (engine::Sound* sound : {&chime, &applause, &pickUp, &miss, &click, &puzzle, &pop})
        sound->dispose();
}

// Members are initialised in the order the class declares them, whatever the order here, so
// layout_ must be declared before pieces_, pieces_ before tray_, and sounds_ before celebration_.
// The piece count is stored as a double, and layoutFor() throws if it is not a known count.
Board::Board(app::Globals& globals, const puzzlecontent& content)
    : globals_(globals), engine_(globals.engine), content_(content),
      layout_(art::layoutFor(static_cast<int>(setting<double>(globals, "numberofpieces")))),
      margin_(setting<double>(globals, "margin")), scenegroup_(engine_.stage.newGroup()),
      sounds_(engine_.platform.audio, content.soundbutton.sound),
      livingpicture_(engine_, scenegroup_, content), background_(addImage("back.jpg", backgroundArea)),
      frame_(addImage("puzzleback2.png", engine::fullScreen)),
      pieces_(cutPieces(engine_.stage, scenegroup_, content.picture, layout_,
                        engine_.platform.graphics.screen())),
      tray_(pieces_, reseeded(engine_)),
      randomizebutton_(newButton("randomize.png", {36, 33}, {43, 306}, 0.8)),
      backbutton_(newButton("backbutton.png", roundButton, {443, 295}, 0.7)),
      soundbutton_(newButton(content.soundbutton.image, roundButton, {443, 30}, 0.8)),
      sparkleEmitter_(createEmitter(engine_.Particles, sparkles_)),
      celebration_(engine_, scenegroup_, sounds_.pop), listenforback_(engine_.scheduler,
                                                                      [this] {
                                                                          // The back key works only while switchscene is set,
                                                                          // and waits 100 ms where the back button waits 200.
                                                                          if (globals_.switchscene)
                                                                              leave(backKeyDelay);
                                                                      }),
      frameloop_(engine_.scheduler, [this] { frameloop(); }) {
    // Fully transparent, a button takes no touches.
    randomizebutton_->alpha = tray_.overflows() ? 1 : 0;
    // Hidden, and so untouchable, until checkcomplete() fades it in.
    soundbutton_->alpha = 0;
    livingpicture_.include(Element::frame, frame_);
    livingpicture_.include(Element::backbutton, backbutton_);
    livingpicture_.include(Element::soundbutton, soundbutton_);
    stackForPlay();
    registerListeners();
}

Object Board::addImage(const std::string& file, Rect place) {
    const Object image = engine_.stage.newImage(file, place.size(), place.centre());
    scenegroup_.insert(image);
    return image;
}

// Unlike addImage(), this leaves the image out of scenegroup_. The scale applies on top of the
// size: 63 x 64 at 0.7 shows as about 44 x 45.
Object Board::newButton(const std::string& file, engine::Size size, Point position, double scale) {
    const Object button = engine_.stage.newImage(file, size, position);
    button->scale = {scale, scale};
    return button;
}

// The sound button and the randomize button stay on the stage: the scene manager puts them on top.
void Board::stackForPlay() {
    // The order of the calls in this method is the stacking order, from back to front, so moving
    // one changes what covers what.
    livingpicture_.raise(Element::snowfall);
    if (setting<bool>(globals_, "backhelp"))
        addImage(content_.picture + ".jpg", helpArea)->alpha = helpAlpha;
    if (setting<bool>(globals_, "outline"))
        addImage(layout_.outlineFile(), art::outlineArea);
    livingpicture_.raise(Element::backdrop);
    scenegroup_.insert(sparkleEmitter_);
    scenegroup_.insert(celebration_.emitter());
    livingpicture_.raise({Element::bluesmoke, Element::orangesmoke, Element::backbutton});
    // Comes last, so that each puzzle's own order has the final say.
    livingpicture_.raise(content_.startorder);
}

void Board::registerListeners() {
    const auto click = [this] { sounds_.click.play(); };
    // Stopping the previous channel first makes a repeated press restart the sound instead of
    // layering it.
    const auto playPuzzleSound = [this] {
        engine_.platform.audio.stop(soundChannel_);
        soundChannel_ = sounds_.puzzle.play();
    };
    // Once the final fade has begun it owns the button's alpha; a press that set it again would
    // make the button reappear.
    const auto dimUnlessFading = [this](double alpha) {
        if (!randomizefaded_)
            randomizebutton_->alpha = alpha;
    };

    listenforback_.add();
    app::listenForPress(engine_, soundbutton_, {.onPress = playPuzzleSound});
    app::listenForPress(
        engine_, backbutton_,
        {.onPress = click, .onRelease = [this] { leave(backButtonDelay); }, .staysDimmed = true});
    // Each listener keeps a reference to its piece, so pieces_ must not reallocate or reorder
    // while the listeners are set.
    for (Piece& piece : pieces_)
        piece.image.setTouchListener([this, &piece](const engine::Touch& touch) {
            piecetouch(piece, touch);
            return true;
        });
    app::listenForPress(
        engine_, randomizebutton_,
        {.onPress = click, .onRelease = [this] { tray_.shuffletray(); }, .setOpacity = dimUnlessFading});
    frameloop_.add();
}

void Board::piecetouch(Piece& piece, const engine::Touch& touch) {
    if (touch.phase == Phase::began || touch.phase == Phase::moved) {
        if (piece.held)
            piece.image->position = touch.position - grip_;
        // A finger that slides onto a piece picks it up too, but not one that is pressing a button above it.
        else if (!engine_.touches.hasFocus())
            pickUp(piece, touch.position);
        return;
    }

    // Only the end of a touch, or its cancellation, gets this far. A cancelled touch neither snaps
    // the piece nor plays the miss sound.
    piece.held = false;
    if (touch.phase == Phase::cancelled)
        return;
    if (piece.isNearHome(margin_))
        snap(piece);
    else
        sounds_.miss.play();
}

// Taking the focus also stops the finger from collecting a second piece on its way, since
// piecetouch() checks hasFocus() first.
void Board::pickUp(Piece& piece, Point finger) {
    piece.image.raise();
    engine_.touches.setFocus(piece.image);
    piece.held = true;
    sounds_.pickUp.play();
    // Keeps the piece from jumping to the finger: with the piece at (100, 200) and the finger at
    // (110, 205) the grip is (10, 5), and a move to (150, 205) puts the piece at (140, 200).
    grip_ = finger - piece.image->position;
}

// Fixes a piece in its exact home at full size and takes its listener away, so it can't be dragged
// again.
void Board::snap(Piece& piece) {
    piece.image->position = piece.piecehome;
    piece.setScale(1);
    // pickUp() raised the piece, so the button has to be brought back above it.
    backbutton_.raise();
    sounds_.chime.play();
    sparkleEmitter_->position = piece.piecehome;
    engine_.Particles.start(sparkles_.name);
    piece.image.setTouchListener(nullptr);
    // From here on frameloop() no longer animates the piece.
    piece.placed = true;

    // The exchange is reached only when the tray no longer overflows, and it yields false just
    // once, so the fade starts a single time.
    if (!tray_.overflows() && !std::exchange(randomizefaded_, true))
        engine_.scheduler.fade(randomizebutton_, 0, randomizeFadeOut);
    tray_.refillslot(piece.trayhome);
    checkcomplete();
}

// Does nothing until the last piece is placed. The raises then rebuild the stack from the backdrop
// upwards, so their order matters.
void Board::checkcomplete() {
    if (tray_.unplacedCount() > 0)
        return;
    livingpicture_.raise(Element::backdrop);
    livingpicture_.raise(content_.completionorder);
    livingpicture_.raise({Element::backbutton, Element::volcanoplume});
    // The sparkles of the last pieces are still in the air, and celebrate the living picture too.
    engine_.Particles.raiseParticles();
    // The backdrop takes their place, so they go with their pictures.
    for (const Piece& piece : pieces_)
        piece.image.destroy();
    livingpicture_.comeAlive();
    livingpicture_.raise({Element::soundbutton, Element::frame});
    engine_.scheduler.fade(soundbutton_, 1, soundButtonFadeIn);
    // Switches on the celebration branch of frameloop().
    celebrating_ = true;
    sounds_.applause.play();
}

void Board::frameloop() {
    engine_.Particles.update();
    // Repeated in every frame, because picking up a piece changes the stack in between.
    livingpicture_.raise(content_.framestack.playing);
    if (celebrating_) {
        celebration_.step();
        livingpicture_.raise(content_.framestack.celebrating);
        livingpicture_.step();
    }
    // After completion every piece counts as placed, so this loop skips the destroyed images.
    for (const Piece& piece : pieces_)
        if (!piece.placed)
            piece.animatepiece();
}

// The sounds and listeners go at once, not after the delay, so no second press can ask for another
// scene change and no frame runs on disposed sounds.
void Board::leave(engine::Time delay) {
    cleanupthesounds();
    removeallthelisteners();
    globals_.changeSceneAfter(delay, "title");
}

// Playback stops before the sounds are disposed, so that no channel is still using one. The
// particles are cleaned up here too.
void Board::cleanupthesounds() {
    engine_.platform.audio.stopAll();
    sounds_.dispose();
    engine_.Particles.cleanUp();
}

// Ends the touches, the frame loop and the back key together; a listener added in
// registerListeners() needs its removal here.
void Board::removeallthelisteners() {
    for (const Piece& piece : pieces_)
        piece.image.setTouchListener(nullptr);
    celebration_.removeListeners();
    for (const Object button : {randomizebutton_, backbutton_, soundbutton_})
        button.setTouchListener(nullptr);
    frameloop_.remove();
    listenforback_.remove();
}

} // namespace coralwend::board
