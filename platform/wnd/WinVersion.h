// The operating-system version record and its query.
#pragma once

#include "platform/afx/AfxTypes.h"

constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize;  // 148: the caller sets it before the query
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// Fills the record as the NT family answers; FALSE when the size field is not 148.
BOOL GetVersionExA(OSVERSIONINFOA* info);
