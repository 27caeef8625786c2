/*
 * Turns a page type into the page on show: the application's type information creates it, it
 * becomes the content, and only then does it hear of its arrival.
 */
#include "platform/markup/Frame.h"

#include "platform/markup/Application.h"
#include "platform/markup/IXamlMetadataProvider.h"
#include "platform/markup/Instance.h"
#include "platform/ui/Page.h"

namespace Platform {

bool Frame::Navigate(Type pageType, Object parameter)
{
    std::shared_ptr<Page> page;
    try {
        const auto type = Application::Current().MetadataProvider().GetXamlType(pageType);
        if (!type || !type->IsConstructible())
            throw LookupError("The application cannot create a " + pageType.FullName() + ".");
        page = CastInstance<Page>(type->ActivateInstance());
    } catch (...) {
        // The old content is still in place here, because `set_Content` comes after the try block.
        // Errors from there on go straight to the caller.
        NavigationFailedEventArgs failure{pageType, std::current_exception()};
        NavigationFailed.Raise(*this, failure);
        return false;
    }
    set_Content(page);
    NavigationEventArgs arrival{std::move(parameter)};
    page->OnNavigatedTo(arrival);
    return true;
}

} // namespace Platform
