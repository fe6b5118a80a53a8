#pragma once

class KWWizardModel;
class QWidget;

/// Logs on, generates with the questions and progress that this takes, logs off, and tells the user how it
/// went. A cancel is silent. True when the skeleton is in the data source.
bool GenerateInteractively(KWWizardModel& model, QWidget* owner);
