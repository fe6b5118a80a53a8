#include "wizard/model/starters.h"

#include "platform/core/text.h"
#include "platform/ui/text.h"
#include "records/contact.h"
#include "records/incident.h"

namespace {

constexpr std::size_t SubjectLimit = 128;

constexpr ui::Text WelcomeSubject = "Korvane Project Wizard Setup : %s";
constexpr ui::Text WelcomeDescription =
    "Korvane Project Wizard has created a %s Incident Management project structure for you. This project "
    "structure not only demonstrates the basics of using the Korvane Incident Management System but is also "
    "a "
    "starting point for managing your own project. The Korvane Project Wizard has has also created several "
    "initial incidents to help you finish your project setup. You should read each incident and determine "
    "how "
    "you should respond.";

constexpr struct {
    const char* subject;
    const char* description;
} Hints[] = {
    {"Modify the Project Description",
     "Korvane Project Wizard has inserted this project with a default description. You should edit this "
     "description and make it meaningful."},
    {"Assign Project Lead",
     "Korvane automatically notifies project leads of changes to their project. Assign the projects the "
     "correct leads so no incidents slip through the cracks."},
    {"Configure the Application",
     "Korvane may have already been configured during the product installation, but it is best to make sure. "
     "Select the Datasource-Configuration Menu option and set the filters, documents, and SCCS directories "
     "to "
     "their appropriate locations. Select the filters you want executed on start-up."},
    {"Assign Security Permissions",
     "Korvane requires a user have security permissions to obtain and manipulate information regarding "
     "Projects. Use the Korvane Administration application to set each user permissions for their working "
     "projects."},
    {"Prepare the Notification Server",
     "Korvane uses an independent notification process to manage and dispatch all the notifications in "
     "response to user actions. This process must be running in the background on any machine that can "
     "connect to the Korvane data source. It is best to run the Korvane Notification server as a service so "
     "that it will fire up every time the machine comes up."},
};

} // namespace

void AddSampleContact(KSContactList& contacts)
{
    KSContact& contact = contacts.AddNew();
    contact.FirstName = "Customer";
    contact.LastName = "Support";
    contact.Title = "Customer Support";
    contact.ContactType = "Beta Tester";
    contact.Company = "Example Software";
    contact.Address = "100 Main Street";
    contact.City = "Springfield";
    contact.State = "OR";
    contact.Country = "USA";
    contact.PrimaryPhone = "+1 541 555 0100";
    contact.FaxNumber = "+1 541 555 0101";
    contact.Email = "support@example.com";
    contact.Description = "Support is available Monday to Friday, from 9:00 to 17:00.";
}

void AddStarterIncidents(KSIncidentList& incidents, std::string_view projectName, std::string_view modelName)
{
    const auto add = [&](std::string_view subject, std::string_view description) {
        KSIncident& incident = incidents.AddNew();
        incident.Subject = core::LeftCharacters(subject, SubjectLimit);
        incident.Description = description;
    };
    add(ui::FromQt(WelcomeSubject(projectName)), ui::FromQt(WelcomeDescription(modelName)));
    for (const auto& hint : Hints)
        add(hint.subject, hint.description);
}
