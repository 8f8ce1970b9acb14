/*
 * Installs Qt translators for the chosen interface language and routes the core's text lookup
 * through QCoreApplication::translate, so core strings and Qt widgets read from the same installed
 * catalogues. The constructor installs the lookup, apply swaps translators at run time, and the
 * destructor undoes both.
 */
#include "rvxmod/app/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "common/text_catalogue.h"

namespace rvxmod::app {

InterfaceLanguage::InterfaceLanguage() {
    rvx::installTextLookup([](const char* context, const char* sourceText) {
        return QCoreApplication::translate(context, sourceText).toStdString();
    });
}

InterfaceLanguage::~InterfaceLanguage() {
    QCoreApplication::removeTranslator(&qtTranslator_);
    QCoreApplication::removeTranslator(&translator_);
    // Clearing the lookup stops core texts from calling into the application once this object is
    // gone.
    rvx::installTextLookup(nullptr);
}

rvx::Status InterfaceLanguage::apply(Language language) {
    // Choosing the language already in effect returns at once, so no translator is removed or
    // reinstalled.
    if (language == current_) return rvx::ok();
    QCoreApplication::removeTranslator(&qtTranslator_);
    QCoreApplication::removeTranslator(&translator_);
    // Both translators are already removed, so English simply leaves the source texts. If Spanish
    // fails to load or install, English is recorded, because neither translator is installed now,
    // and the error is returned.
    if (language == Language::Spanish &&
        (!translator_.load(QStringLiteral(":/i18n/rvxmod_es.qm")) ||
         !QCoreApplication::installTranslator(&translator_))) {
        current_ = Language::English;
        return rvx::fail(
            QCoreApplication::translate("rvxmod::app::TForm1",
                                        "Error: Could not change language, restart program")
                .toStdString());
    }
    // Without Qt's translations installed, Qt's dialogs stay English; nothing else is lost.
    if (language == Language::Spanish &&
        qtTranslator_.load(QStringLiteral("qtbase_es"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator_);
    current_ = language;
    return rvx::ok();
}

}  // namespace rvxmod::app
