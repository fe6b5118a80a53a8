/* Files an incident for a colleague and prints its number.
 *
 *     cc fileincident.c -o fileincident $(pkg-config --cflags --libs korlink)
 *     ./fileincident Korvane ann /Tools/Editor v1.0 bob "Crash on save"
 *
 * The password is the first line of standard input.
 */
#include <korlink.h>

#include <stdio.h>
#include <string.h>

static int LogOn(const char* dataSourceName, const char* userName)
{
    char dataSource[256], user[256], password[256] = "";
    snprintf(dataSource, sizeof dataSource, "%s", dataSourceName);
    snprintf(user, sizeof user, "%s", userName);
    if (fgets(password, sizeof password, stdin))
        password[strcspn(password, "\n")] = '\0';

    KILogonInfo logon = {
        .DataSource = dataSource,
        .DataSourceCapacity = sizeof dataSource,
        .UserID = user,
        .UserIDCapacity = sizeof user,
        .Password = password,
        .PasswordCapacity = sizeof password,
        .Flags = KI_LOGON_KEEP_CONNECTION | KI_LOGON_QUIET,
    };
    return KILogon(&logon);
}

int main(int argc, char** argv)
{
    if (argc != 7) {
        fputs("Usage: fileincident DATASOURCE USER PROJECT VERSION ASSIGNEE SUBJECT\n", stderr);
        return 2;
    }

    int result = LogOn(argv[1], argv[2]);
    if (result != KI_OK) {
        fprintf(stderr, "Cannot log on: %d\n", result);
        return 1;
    }

    /* Texts without a capacity only go in; the start date has one, so it comes back. */
    char started[KI_DATE_CAPACITY] = "";
    KIIncidentInfo incident = {
        .RequestID = argv[2],
        .ProjectName = argv[3],
        .VersionName = argv[4],
        .AssignID = argv[5],
        .Subject = argv[6],
        .StartDate = started,
        .StartDateCapacity = sizeof started,
    };
    result = KIInsertIncident(&incident);
    if (result == KI_OK)
        printf("Filed incident %d at %s\n", (int)incident.IncidentID, started);
    else
        fprintf(stderr, "Cannot file the incident: %d\n", result);

    KILogoff();
    return result != KI_OK;
}
