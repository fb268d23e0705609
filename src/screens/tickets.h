#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"
#include "shared/enums.h"

namespace kerb {

class Image;
class Text;

/// A notice that opens over the game, stays a moment and fades. It is switched by the canvas on its object.
class TicketOverlay : public Component {
public:
    Ref<Image> bonusBackImage;
    Ref<Image> bonusButtonImage;  ///< the icon
    Ref<Text> ticketText;

protected:
    /// The whole showing, 4.25 seconds, of `ticketText` and one more text.
    Sequence Present(Ref<Text> otherText);
    void SetShown(bool isShown);
};

/// Tells of a fine.
class Ridu2017GUITicket : public TicketOverlay {
public:
    Ref<Text> priceText;
    bool isFree = true;

    /// A ticket that arrives while another shows is dropped.
    Sequence ShowTicket(float price, std::string text);

private:
    void OnStart() override { SetShown(false); }
};

/// Tells why a ride has failed.
class Ridu2017GUIFailTicket : public TicketOverlay {
public:
    Ref<Object> damagedIcon;
    Ref<Object> gasIcon;
    Ref<Object> timeIcon;
    Ref<Text> captionText;

    void ShowTicket(Ridu2017FailType type);

private:
    void OnStart() override;
};

}  // namespace kerb
