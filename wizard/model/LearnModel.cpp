// SPDX-License-Identifier: GPL-3.0-or-later
#include "LearnModel.h"

#include "WizardModel.h"

TTrainingSettings LearnSettings(const TWizardModel& Model)
{
    TTrainingSettings S;
    S.FInputCount = Model.FInputCount;
    S.FOutputCount = Model.FOutputCount;
    S.FTeachCount = Model.FTeachCount;
    S.FTestCount = Model.FTestCount;
    S.FIdentErr = Model.FIdentErr;
    S.FMaxTeachErr = Model.FMaxTeachErr;
    S.FMidTeachErr = Model.FMidTeachErr;
    S.FMaxTestErr = Model.FMaxTestErr;
    S.FMidTestErr = Model.FMidTestErr;
    TStopCriteria& C = S.Criteria;
    C.cbEpoch = Model.cbEpoch.Checked;
    C.seEpoch = Model.seEpoch.Value();
    C.cbValidate = Model.cbValidate.Checked;
    C.cbMaxTeachErr = Model.cbMaxTeachErr.Checked;
    C.cbMidTeachErr = Model.cbMidTeachErr.Checked;
    C.cbTeachIdent = Model.cbTeachIdent.Checked;
    C.seTeachIdent = Model.seTeachIdent.Value();
    C.cbMaxTestErr = Model.cbMaxTestErr.Checked;
    C.cbMidTestErr = Model.cbMidTestErr.Checked;
    C.cbTestIdent = Model.cbTestIdent.Checked;
    C.seTestIdent = Model.seTestIdent.Value();
    return S;
}
