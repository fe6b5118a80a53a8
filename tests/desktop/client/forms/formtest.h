// The fixture of the tests on the sample contact window.
#pragma once

#include "desktop/framework/commands.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/windows/mainframe.h"
#include "records/contact.h"
#include "tests/desktop/client/forms/samplewindow.h"
#include "tests/support/framework/apptest.h"

#include <QToolBar>
#include <gmock/gmock.h>

class FormTest : public AppTest {
protected:
    FormTest()
    {
        app.Documents().AddTemplate(SampleDocument::MakeTemplate());
        frame->Fill(frame->Toolbar(), {Cmd::Insert, Cmd::Update, Cmd::Refresh}); // For their shortcuts.
    }

    /// Stores Ann Lee and opens her window.
    KSContact& OpenContact()
    {
        KSContact& contact = StoreContact("Ann", "Lee");
        app.OpenRecordDocument(contact);
        Settle();
        return contact;
    }

    static QString Title() { return ActiveWindow().windowTitle(); }
    std::string Stored(const std::string& column)
    {
        return database.Value("SELECT " + column + " FROM Contact");
    }
};
