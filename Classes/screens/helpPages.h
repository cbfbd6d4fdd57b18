// The three help pages ("helpIntro.ccbi", "helpRules.ccbi", "helpOper.ccbi")
// shown inside the help pop-up. Their texts and pictures are all in their
// scene files; the classes only give each file its own root class. The first
// child of a page's root carries the page's size.
#pragma once

#include "frame/SceneClass.h"

#define HELP_PAGE(Name)                    \
    class Name : public SceneClass<Name> { \
        friend SceneClass<Name>;           \
                                           \
        Name() = default;                  \
    }
HELP_PAGE(helpIntro);
HELP_PAGE(helpRules);
HELP_PAGE(helpOper);
#undef HELP_PAGE

using helpIntroLoader = CCBClassLoader<helpIntro>;
using helpRulesLoader = CCBClassLoader<helpRules>;
using helpOperLoader = CCBClassLoader<helpOper>;
