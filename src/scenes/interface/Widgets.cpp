/*
 * Puts kit widgets together into the pieces that pages share: paired offer buttons, modal pop-ups
 * and notices. Pop-ups and notices come back switched off, with the root to show or hide and the
 * inner image to fill.
 */
#include "scenes/interface/Widgets.h"

namespace wardsim::Widgets {

OfferButtons VideoOrTicket(Kit::Parent parent, const Kit::Place& place, std::string_view videoText,
                           std::string_view ticketText) {
    const OfferButtons buttons{Kit::FatButton(parent, place, "yellow", videoText, "icon/video"),
                               Kit::FatButton(parent, place, "purple", ticketText, "icon/ticket")};
    // Both share one place, so showing the ticket form means hiding the video one.
    buttons.ticket.object.SetActive(false);
    return buttons;
}

Modal AddModal(Kit::Parent page, Name name, Layer layer, Vec2 size, std::string_view title, Name color) {
    Object& root = page.object.AddChild(name);
    // Off before anything is added, so no widget inside is enabled while the pop-up is being
    // built.
    root.SetActive(false);
    Kit::Page(root, layer);
    Kit::Backdrop(root);
    Image& window = Kit::Window(root, Kit::Centred(size), title, color);
    Kit::PopInOnEnable(window);
    return {root, window};
}

Notice AddNotice(Kit::Parent parent, Name name, const Kit::Place& place) {
    Object& root = Kit::Box(parent, place, name).GetObject();
    root.SetActive(false);
    Image& card = Kit::Card(root, Kit::Fill());
    card.raycastTarget = false;
    Kit::PopInOnEnable(card);
    return {root, card};
}

}  // namespace wardsim::Widgets
